# Two commands do everything on a fresh Debian 12 machine:
#   make run    install what is missing, build an optimised program, start it
#   make test   install what is missing, build with sanitizers, run every test
# two for installing:
#   make install PREFIX=...  install the optimised program (default prefix /usr/local)
#   make package             build a Debian package in build/package/ (make test builds and checks it too)
# one for checking the README's steps on a brand-new machine (make test ends with it):
#   make check-fresh-machine  make run, make package and installing the package in a fresh Debian 12 root
# and two more for measuring:
#   make bench  run the benchmarks on an optimised build
#   make fuzz   run the fuzzers (member file, RTF reader, settings file, session log, journal) for a minute each

RELEASE_DIR := build/release
TEST_DIR    := build/test
BENCH_DIR   := build/bench
FUZZ_DIR    := build/fuzz
PACKAGE_DIR := build/package
PREFIX      ?= /usr/local
FUZZ_SECONDS ?= 60

.PHONY: deps deps-run deps-package run build install package check-package check-fresh-machine test bench fuzz clean

# make run installs only what building and running need; make test all the rest.
deps-run:
	@bash scripts/install-deps run
deps-package:
	@bash scripts/install-deps package
deps:
	@bash scripts/install-deps test

build: deps-run
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESTRELO_TESTS=OFF
	cmake --build $(RELEASE_DIR) --target kestrelo-net

run: build
	$(RELEASE_DIR)/kestrelo-net

# The program finds its shipped files relative to its own folder, so any prefix works.
install: build
	cmake --install $(RELEASE_DIR) --prefix $(PREFIX)

package: deps-package build
	cmake --build $(RELEASE_DIR) --target package-changelog
	rm -f $(PACKAGE_DIR)/kestrelo-net_*.deb
	cd $(RELEASE_DIR) && cpack -B $(CURDIR)/$(PACKAGE_DIR)

# The package's contents and dependencies, and lintian with no errors.
check-package: deps package
	bash scripts/check-package $(PACKAGE_DIR)/kestrelo-net_*.deb

# make run, make package and the package's install on a brand-new Debian 12 machine: a fresh
# root with only make and git, kept in /var/cache/kestrelo-fresh-root between runs. This
# machine has every package already, so a missing install step would pass unseen here.
check-fresh-machine: deps
	bash scripts/check-fresh-machine

# The test build uses clang so that the fuzz target builds beside the tests,
# and AddressSanitizer with UndefinedBehaviorSanitizer so a memory fault fails the run;
# the benchmarks build there too and run once, briefly, so they keep up with the code.
test: deps
	CC=clang CXX=clang++ cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKESTRELO_SANITIZE=ON -DKESTRELO_FUZZ=ON -DKESTRELO_BENCH=ON
	cmake --build $(TEST_DIR)
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(TEST_DIR) --output-on-failure
	$(MAKE) check-package
	$(MAKE) check-fresh-machine

bench: deps
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESTRELO_BENCH=ON
	cmake --build $(BENCH_DIR)
	$(BENCH_DIR)/kestrelo-bench --benchmark_repetitions=9 --benchmark_report_aggregates_only=true

# The fuzzers build apart from the tests, optimised as fuzzers usually are (-O1), so a run
# costs what the code costs and not what unoptimised templates cost.
FUZZERS := fuzz-member-file fuzz-rtf fuzz-settings fuzz-session-log fuzz-journal

fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -gline-tables-only" -DKESTRELO_SANITIZE=ON -DKESTRELO_FUZZ=ON
	cmake --build $(FUZZ_DIR) --target $(FUZZERS)
	$(FUZZ_DIR)/fuzz/fuzz-member-file -max_total_time=$(FUZZ_SECONDS) $(FUZZ_DIR)/fuzz-corpus fuzz/corpus
	$(FUZZ_DIR)/fuzz/fuzz-rtf -max_total_time=$(FUZZ_SECONDS) -dict=fuzz/rtf.dict $(FUZZ_DIR)/fuzz-corpus-rtf fuzz/corpus-rtf
	QT_QPA_PLATFORM=offscreen $(FUZZ_DIR)/fuzz/fuzz-settings -max_total_time=$(FUZZ_SECONDS) $(FUZZ_DIR)/fuzz-corpus-settings fuzz/corpus-settings
	$(FUZZ_DIR)/fuzz/fuzz-session-log -max_total_time=$(FUZZ_SECONDS) $(FUZZ_DIR)/fuzz-corpus-session-log fuzz/corpus-session-log
	$(FUZZ_DIR)/fuzz/fuzz-journal -max_total_time=$(FUZZ_SECONDS) $(FUZZ_DIR)/fuzz-corpus-journal fuzz/corpus-journal

clean:
	rm -rf build
