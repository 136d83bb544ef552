# alvos_fuzz(<prefix> <folder> <library>...)
# Every <folder>/<name>.cpp becomes the libFuzzer target <prefix><name>, run by
# ctest for a bounded time over a corpus of its own and the seeds in
# <folder>/sementes/<name>/.
function(alvos_fuzz prefixo pasta)
  file(GLOB fontes CONFIGURE_DEPENDS ${pasta}/*.cpp)
  foreach(f IN LISTS fontes)
    get_filename_component(nome ${f} NAME_WE)
    set(alvo ${prefixo}${nome})
    add_executable(${alvo} ${f})
    target_compile_options(${alvo} PRIVATE -fsanitize=fuzzer)
    target_link_options(${alvo} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${alvo} PRIVATE ${ARGN})
    set(corpus ${CMAKE_CURRENT_BINARY_DIR}/corpus_${nome})
    file(MAKE_DIRECTORY ${corpus})
    add_test(NAME ${alvo}
             COMMAND ${alvo} -max_total_time=20 -rss_limit_mb=2048 -timeout=10
                     ${corpus} ${pasta}/sementes/${nome})
    set_tests_properties(${alvo} PROPERTIES TIMEOUT 120 LABELS fuzz)
  endforeach()
endfunction()
