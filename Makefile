# Two commands matter: `make run` and `make test`. Everything else is a step of those two.
SHELL := /bin/bash
.DEFAULT_GOAL := run

BUILD_DIR := build
WEB_DIR := web
STAMPS := .stamps
JOBS ?= 2

# Every file of the document except what is installed or built and the browser tests and benchmarks, so a
# subsystem folder counts from the moment it exists.
WEB_SOURCES := $(shell find $(WEB_DIR) \( -path $(WEB_DIR)/node_modules -o -path $(WEB_DIR)/dist \
	-o -path $(WEB_DIR)/e2e -o -path $(WEB_DIR)/bench -o -path '*/public/fonts' \) -prune -o -type f -print) \
	host/resources/content-policy.txt

.PHONY: run test build deps web host bench lint tidy format clean package \
	test-host-unit test-web-unit test-web-check test-web-e2e test-host-integration

## Set-up: install missing Debian and npm packages (quiet when nothing is missing).
deps:
	@scripts/ensure-deps.sh

## Build both layers: the document into web/dist, the host into build/sorn-voice.
build: deps
	@$(MAKE) --no-print-directory web host

web: $(WEB_DIR)/dist/index.html

$(WEB_DIR)/dist/index.html: $(WEB_SOURCES)
	cd $(WEB_DIR) && npx vite build --logLevel warn

host: $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j$(JOBS)

# CI services set CI: there any compiler warning fails the build.
$(BUILD_DIR)/CMakeCache.txt:
	cmake -S host -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DSORN_WARNINGS_AS_ERRORS=$(if $(CI),ON,OFF)

## Start the desktop app.
run: build
	./$(BUILD_DIR)/sorn-voice

## Every suite; keeps going after a failure and fails at the end if any suite failed.
test: build
	@failed=(); \
	for suite in lint test-host-unit test-web-unit test-web-check test-web-e2e test-host-integration; do \
	  echo "=== $$suite"; \
	  $(MAKE) --no-print-directory $$suite || failed+=("$$suite"); \
	done; \
	if [ $${#failed[@]} -gt 0 ]; then echo "Failed suites: $${failed[*]}"; exit 1; fi

test-host-unit:
	ctest --test-dir $(BUILD_DIR) -L unit --output-on-failure

test-web-unit:
	cd $(WEB_DIR) && npx vitest run

test-web-check:
	cd $(WEB_DIR) && npx svelte-check --tsconfig ./tsconfig.json --fail-on-warnings

test-web-e2e:
	cd $(WEB_DIR) && npx vitest run --config vitest.e2e.config.ts

test-host-integration:
	ctest --test-dir $(BUILD_DIR) -L integration --output-on-failure

## Benchmarks print figures and ratios; they never fail a build.
bench: build
	@for b in bench/*.sh; do "$$b" || echo "benchmark $$b did not finish"; done

## A Debian package of the desktop app (CPack), written to build/.
package: build
	cd $(BUILD_DIR) && cpack -G DEB

## Formatting, eslint and the host's static checks; any finding fails it.
lint: deps $(STAMPS)/tidy
	clang-format --dry-run --Werror $$(git ls-files 'host/*.cpp' 'host/*.hpp' 'host/*.h')
	cd $(WEB_DIR) && npx prettier --check . && npx eslint .

# The host's static checks (host/.clang-tidy) over the compile commands of the configured build. They take
# minutes (one compiler front end per file), so lint runs them again only when a host source, the table the
# bridge header is generated from or the checks changed; `make tidy` always runs them.
# The benchmark tools (host/bench) are checked like the sources: they are small and link no test framework.
# The GoogleTest suites and their harness (host/tests) are not checked: every test file pulls in GoogleTest's
# headers, which makes one about twice as slow to check as a source file, so they would triple the run for code
# that ships nowhere. They build with the same compiler warnings.
TIDY_SOURCES := $(shell git ls-files 'host/src/*.cpp' 'host/tools/*.cpp' 'host/bench/*.cpp')
TIDY_INPUTS := $(shell git ls-files 'host/src/*' 'host/tools/*' 'host/bench/*.cpp') host/.clang-tidy \
	host/resources/bridge-contract.txt

# Reconfigures first: a build configured before a generator target existed does not know that target yet.
$(STAMPS)/tidy: $(TIDY_INPUTS) | $(BUILD_DIR)/CMakeCache.txt
	cmake -S host -B $(BUILD_DIR) > /dev/null
	cmake --build $(BUILD_DIR) --target sorn_bridge_contract_header
	run-clang-tidy -p $(BUILD_DIR) -j $(JOBS) -quiet $(addprefix $(CURDIR)/,$(TIDY_SOURCES))
	@mkdir -p $(STAMPS) && touch $@

tidy: deps
	@rm -f $(STAMPS)/tidy
	@$(MAKE) --no-print-directory $(STAMPS)/tidy

format: deps
	clang-format -i $$(git ls-files 'host/*.cpp' 'host/*.hpp' 'host/*.h')
	cd $(WEB_DIR) && npx prettier --write .

clean:
	rm -rf $(BUILD_DIR) $(WEB_DIR)/dist $(STAMPS)
