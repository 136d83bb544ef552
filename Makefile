# The two commands of the README: `make run` and `make test`. Both install what
# is missing first (as root, with apt-get and npm), then build.
JOBS ?= $(shell nproc)
CMAKE_GEN := -G Ninja

.PHONY: run test deps build build-san bench clean

deps:
	@bash tools/instalar.sh

build: deps
	cmake -S . -B build $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVREL_PROGRAMA=ON
	cmake --build build -j $(JOBS)

# Second build: clang with AddressSanitizer and UndefinedBehaviorSanitizer, and
# the fuzz targets.
build-san: deps
	CC=clang CXX=clang++ cmake -S . -B build-san $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug \
	  -DTAVREL_SANITIZE=ON -DTAVREL_FUZZ=ON -DTAVREL_PROGRAMA=ON
	cmake --build build-san -j $(JOBS)

test: build build-san
	cd build && ctest --output-on-failure -j $(JOBS)
	cd build-san && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

run: build
	build/app/tavrel-account-recovery

bench: build
	build/tools/bench/bench_provas
	build/tools/bench_janela/bench_janela build/app/tavrel-account-recovery \
	  build/tools/bench_janela/janela_nua build/app/ui-dist

clean:
	rm -rf build build-san
