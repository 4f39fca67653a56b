# The two commands of the README: `make run` and `make test`. Each installs what it needs.
JOBS ?= $(shell nproc)
# The Windows build that Wine can run here: the product's 32-bit one, or its 64-bit twin.
WINTEST = $(shell bash scripts/windows-test-build.sh)

.PHONY: deps native win32 wintest run test bench fuzz

deps:
	bash scripts/install-deps.sh

native: deps
	cmake --preset native >/dev/null
	cmake --build --preset native -j$(JOBS)

# The product: qinsui-setup.exe, 32-bit; with its Windows tests where Wine runs them here.
win32: native
	cmake --preset win32 >/dev/null
	cmake --build --preset win32 -j$(JOBS) $(if $(filter win32,$(WINTEST)),,--target qinsui-setup)

wintest: win32
	if [ "$(WINTEST)" != win32 ]; then \
	  cmake --preset $(WINTEST) >/dev/null && cmake --build --preset $(WINTEST) -j$(JOBS); fi

# Builds only the setup program that Wine runs here and its host tools, and starts it under Wine,
# drive D: mapped to build/drive-d (scripts/run-setup.sh). Says first which build that is.
run:
	@bash scripts/windows-test-build.sh --why
	bash scripts/install-deps.sh run
	@echo "Configuring build/native, for the host tools that make the embedded archive..."
	cmake --preset native
	cmake --build build/native -j$(JOBS) --target generate_payload pack_payload
	@echo "Configuring build/$(WINTEST)..."
	cmake --preset $(WINTEST)
	cmake --build build/$(WINTEST) -j$(JOBS) --target qinsui-setup
	bash scripts/run-setup.sh build/$(WINTEST)/src/app/qinsui-setup.exe

# Unit tests natively under sanitizers; checks of the product file; then the Windows tests and
# the end-to-end tests under Wine; where those run the 64-bit twin, the 32-bit product's own road
# runs beside them under emulation.
test: wintest
	ctest --preset native -j$(JOBS)
	bash tests/product/check_product.sh build/win32
	bash scripts/windows-test-build.sh --why
	bash scripts/test-under-wine.sh $(WINTEST)

# Benchmarks need an optimised build without sanitizers; the figures under Wine come from the
# Windows build that Wine runs here.
bench: wintest
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build build/bench -j$(JOBS)
	for b in build/bench/bench/*_bench; do $$b; done
	bash bench/wine_bench.sh build/$(WINTEST)

# Fuzzing, apart from `make test`: clang's libFuzzer under sanitizers, FUZZ_SECONDS per target.
# New inputs go to build/fuzz/corpus; the seeds in fuzz/seeds stay as they are.
FUZZ_SECONDS ?= 300
fuzz:
	bash scripts/install-deps.sh fuzz
	CC=clang CXX=clang++ cmake -S fuzz -B build/fuzz >/dev/null
	cmake --build build/fuzz -j$(JOBS)
	for t in archive database; do \
	  mkdir -p build/fuzz/corpus/$$t && \
	  build/fuzz/$${t}_fuzz -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    build/fuzz/corpus/$$t fuzz/seeds/$$t || exit 1; \
	done
