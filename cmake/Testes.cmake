# testes_gtest(<target> <folder> <library>...)
# Every <folder>/**/*_test.cpp goes into the GoogleTest program <target>,
# linked with the given libraries; ctest runs each test of it on its own.
function(testes_gtest alvo pasta)
  file(GLOB_RECURSE fontes CONFIGURE_DEPENDS ${pasta}/*_test.cpp)
  programa_gtest(${alvo} "${fontes}" ${ARGN})
endfunction()

# programa_gtest(<target> "<test sources>" <library>...)
# The same for a program whose tests are picked by the caller.
function(programa_gtest alvo fontes)
  add_executable(${alvo} ${fontes})
  target_link_libraries(${alvo} PRIVATE ${ARGN} GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${alvo} DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT 600)
endfunction()
