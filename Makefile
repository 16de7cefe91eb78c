# Everything a fresh Debian 12 machine needs: `make run` starts the studio, `make test` runs every suite.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: run test deps web build package clean lint format

deps:
	@bash scripts/install-deps.sh

web: deps
	npm run build

build: web
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/apps/desktop/kirv-studio

# The Debian package, build/kirv-studio_<version>_<arch>.deb.
package: build
	cmake --build $(BUILD_DIR) --target package

test: build
	@bash scripts/run-tests.sh $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR) apps/web/dist

# Formatting, types, ESLint layer rules and clang-tidy (make test runs them too).
lint: build
	@BUILD_DIR=$(BUILD_DIR) bash scripts/check.sh --tidy

# Rewrites every source in the house style.
format:
	git ls-files -co --exclude-standard '*.cpp' '*.h' | grep -v '^build/' | xargs clang-format -i
	npx prettier --write .
