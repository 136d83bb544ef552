# The shell without a window: dispatcher, commands, background jobs. The
# program and the test bridge both link it.
set(APP_SHELL_FONTES
    comandos_abrir.cpp
    comandos_cofre.cpp
    comandos_folhas.cpp
    comandos_fundo.cpp
    comandos_sobre.cpp
    conta_salvar.cpp
    despachante.cpp
    falha_tarefa.cpp
    link_oficial.cpp
    pool_trabalho.cpp
    respostas.cpp)
list(TRANSFORM APP_SHELL_FONTES PREPEND ${CMAKE_CURRENT_LIST_DIR}/src/)
add_library(app_shell STATIC ${APP_SHELL_FONTES})
target_include_directories(app_shell PUBLIC ${CMAKE_CURRENT_LIST_DIR}/include)
target_link_libraries(app_shell PUBLIC app_plataforma contas Threads::Threads)
target_compile_definitions(app_shell PRIVATE TAVREL_SITE="${TAVREL_SITE}")

set(APP_SHELL_TESTES
    buscar_provas_test.cpp
    comandos_cofre_test.cpp
    comandos_rapidos_test.cpp
    despachante_test.cpp
    pool_trabalho_test.cpp
    ponte_teste_test.cpp)
list(TRANSFORM APP_SHELL_TESTES PREPEND ${CMAKE_CURRENT_LIST_DIR}/tests/shell/)
add_executable(app_shell_testes ${APP_SHELL_TESTES})
target_link_libraries(app_shell_testes PRIVATE app_shell GTest::gtest_main GTest::gmock)
target_include_directories(app_shell_testes PRIVATE ${CMAKE_CURRENT_LIST_DIR}/src)
target_compile_definitions(app_shell_testes PRIVATE TAVREL_SITE="${TAVREL_SITE}"
  APP_DADOS_TESTE="${CMAKE_CURRENT_LIST_DIR}/tests/shell/dados")
if(TARGET ponte_teste)
  target_compile_definitions(app_shell_testes PRIVATE PONTE_TESTE="$<TARGET_FILE:ponte_teste>")
  add_dependencies(app_shell_testes ponte_teste)
endif()
gtest_discover_tests(app_shell_testes DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT 600)
