# Everything a fresh Debian 12 machine needs: `make run` starts the studio, `make test` runs every suite.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: run test deps web build clean

deps:
	@bash scripts/install-deps.sh

web: deps
	npm run build

build: web
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/apps/desktop/kirv-studio

test: build
	@bash scripts/run-tests.sh $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR) apps/web/dist
