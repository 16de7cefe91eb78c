# Everything a fresh Debian 12 machine needs: `make run` starts the studio, `make test` runs every suite.
BUILD_DIR ?= build
# Compile jobs follow the cores this make may use (taskset included).
JOBS ?= $(shell nproc)
# Runs a step and prints its wall time: $(call timed,NAME,COMMAND)
timed = began=$$(date +%s); $(2); s=$$?; t=$$(( $$(date +%s) - began )); \
  echo "== $(1) took $$((t / 60)) min $$((t % 60)) s"; exit $$s

# The clang build with the sanitizers and the fuzz targets.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 300
.PHONY: run test deps web build package clean lint format fuzz fuzz-configure fuzz-build sanitize

deps:
	@bash scripts/install-deps.sh

web: deps
	@$(call timed,Front end build,npm run build)

build: web
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	@$(call timed,C++ build,cmake --build $(BUILD_DIR) -j $(JOBS))

run: build
	$(BUILD_DIR)/apps/desktop/kirv-studio

# The Debian package, build/kirv-studio_<version>_<arch>.deb.
package: build
	cmake --build $(BUILD_DIR) --target package

test: build fuzz-build
	@FUZZ_DIR=$(FUZZ_DIR) bash scripts/run-tests.sh $(BUILD_DIR)

# The clang build with AddressSanitizer and UndefinedBehaviorSanitizer.
fuzz-configure: deps
	cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DKIRV_FUZZ=ON

fuzz-build: fuzz-configure
	@$(call timed,Fuzz targets build (clang),cmake --build $(FUZZ_DIR) -j $(JOBS) --target kirv_fuzz_targets)

# Each libFuzzer target for FUZZ_SECONDS.
fuzz: fuzz-build
	bash scripts/run-fuzz.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

# The C++ suites under the sanitizers; the GTK stack's own leaks are suppressed.
sanitize: web fuzz-configure
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	cd $(FUZZ_DIR) && \
	  ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan-suppressions.txt \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR) $(FUZZ_DIR) apps/web/dist

# Formatting, types, ESLint layer rules and clang-tidy (make test runs them too).
lint: build
	@BUILD_DIR=$(BUILD_DIR) bash scripts/check.sh --tidy

# Rewrites every source in the house style.
format:
	git ls-files -co --exclude-standard '*.cpp' '*.h' | grep -v '^build/' | xargs clang-format -i
	npx prettier --write .
