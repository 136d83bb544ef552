# The shell without a window: dispatcher, commands, background jobs. The
# program and the test bridge both link it.
set(APP_SHELL_FONTES
    comandos_abrir.cpp
    comandos_cofre.cpp
    comandos_folhas.cpp
    comandos_fundo.cpp
    comandos_sobre.cpp
    despachante.cpp
    falha_tarefa.cpp
    idioma_inicial.cpp
    pool_trabalho.cpp
    respostas.cpp)
list(TRANSFORM APP_SHELL_FONTES PREPEND ${CMAKE_CURRENT_LIST_DIR}/src/)
add_library(app_shell STATIC ${APP_SHELL_FONTES})
target_include_directories(app_shell PUBLIC ${CMAKE_CURRENT_LIST_DIR}/include)
target_link_libraries(app_shell PUBLIC app_plataforma contas Threads::Threads)
target_compile_definitions(app_shell PRIVATE TAVREL_SITE="${TAVREL_SITE}")

testes_gtest(app_shell_testes ${CMAKE_CURRENT_LIST_DIR}/tests/shell app_shell)
target_include_directories(app_shell_testes PRIVATE ${CMAKE_CURRENT_LIST_DIR}/src)
target_compile_definitions(app_shell_testes PRIVATE TAVREL_SITE="${TAVREL_SITE}"
  APP_DADOS_TESTE="${CMAKE_CURRENT_LIST_DIR}/tests/shell/dados"
  PONTE_TESTE="$<TARGET_FILE:ponte_teste>")
add_dependencies(app_shell_testes ponte_teste)
