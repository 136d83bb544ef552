# testes_gtest(<target> <folder> <library>...)
# Every <folder>/**/*_test.cpp goes into the GoogleTest program <target>,
# linked with the given libraries; ctest runs each test of it on its own.
function(testes_gtest alvo pasta)
  file(GLOB_RECURSE fontes CONFIGURE_DEPENDS ${pasta}/*_test.cpp)
  add_executable(${alvo} ${fontes})
  target_link_libraries(${alvo} PRIVATE ${ARGN} GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${alvo} DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT 600)
endfunction()
