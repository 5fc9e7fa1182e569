# Two commands on a fresh Debian machine: `make run` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test check-headers bench clean

all: build

deps:
	@bash scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) --parallel $(JOBS)

run: build
	@bash scripts/run-client $(BUILD_DIR)

# No folder includes a header of a folder above it; the docs name only what the tree holds
# (scripts/check-docs); every header changed since the whole tree last compiled alone compiles
# alone (scripts/check-headers); tests run headless, with the system's
# python3 and openssl before user-level shims; then the road of one request in real windows
# (scripts/road-test, under Xvfb) on SQLite and PostgreSQL, and the demo tour of a newcomer's
# first hour (scripts/demo-tour). The benchmarks are compiled too, so they keep building; they
# run only with `make bench`.
test: build
	@cmake --build $(BUILD_DIR) --parallel $(JOBS) --target benchmarks
	@python3 scripts/check-layers
	@python3 scripts/check-docs
	@JOBS=$(JOBS) bash scripts/check-headers $(BUILD_DIR)
	@env QT_QPA_PLATFORM=offscreen PATH=/usr/bin:/bin:$$PATH bash scripts/with-test-pg ctest --test-dir $(BUILD_DIR) --output-on-failure --parallel $(JOBS) --timeout 300
	@env PATH=/usr/bin:/bin:$$PATH bash scripts/with-test-pg python3 scripts/road-test --build $(BUILD_DIR)
	@env PATH=/usr/bin:/bin:$$PATH python3 scripts/demo-tour --build $(BUILD_DIR)

# Every header of the tree compiles alone and no two headers share a name: long, so `make test`
# compiles only the headers changed since the commit in scripts/headers-checked, which this
# rewrites when it passes.
check-headers: build
	@JOBS=$(JOBS) bash scripts/check-headers --all $(BUILD_DIR)

# Every benchmark once, in a temporary folder of its own, with a throwaway PostgreSQL server.
bench: build
	@cmake --build $(BUILD_DIR) --parallel $(JOBS) --target benchmarks
	@env QT_QPA_PLATFORM=offscreen PATH=/usr/bin:/bin:$$PATH bash scripts/with-test-pg bash scripts/run-benchmarks $(BUILD_DIR)

clean:
	@rm -rf $(BUILD_DIR)
