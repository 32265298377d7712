BUILD ?= build
JOBS ?= $(shell nproc)
# WERROR=ON makes every compiler warning an error (CI builds so).
WERROR ?= OFF

.PHONY: run test build program deps configure bench clean

deps:
	./scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUOREL_WERROR=$(WERROR)

# Everything: the program, its tests and benchmarks.
build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The program alone, which is all that `make run` needs.
program: configure
	cmake --build $(BUILD) -j $(JOBS) --target quorel

run: program
	./$(BUILD)/src/quorel

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	for b in $(BUILD)/bench/*/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(BUILD)
