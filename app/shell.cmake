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
    idioma_inicial.cpp
    link_oficial.cpp
    pool_trabalho.cpp
    respostas.cpp)
list(TRANSFORM APP_SHELL_FONTES PREPEND ${CMAKE_CURRENT_LIST_DIR}/src/)
add_library(app_shell STATIC ${APP_SHELL_FONTES})
target_include_directories(app_shell PUBLIC ${CMAKE_CURRENT_LIST_DIR}/include)
target_link_libraries(app_shell PUBLIC contas Threads::Threads)
target_compile_definitions(app_shell PRIVATE TAVREL_SITE="${TAVREL_SITE}")

# Opening paths and links with the desktop's default handlers.
pkg_check_modules(GIO REQUIRED IMPORTED_TARGET gio-2.0)
add_library(app_abridor_gio STATIC ${CMAKE_CURRENT_LIST_DIR}/plataforma/abridor_gio.cpp)
target_include_directories(app_abridor_gio PUBLIC ${CMAKE_CURRENT_LIST_DIR}/plataforma)
target_link_libraries(app_abridor_gio PUBLIC app_shell PkgConfig::GIO)

set(APP_SHELL_TESTES
    pool_trabalho_test.cpp)
list(TRANSFORM APP_SHELL_TESTES PREPEND ${CMAKE_CURRENT_LIST_DIR}/tests/)
add_executable(app_shell_testes ${APP_SHELL_TESTES})
target_link_libraries(app_shell_testes PRIVATE app_shell GTest::gtest_main GTest::gmock)
target_compile_definitions(app_shell_testes PRIVATE TAVREL_SITE="${TAVREL_SITE}"
  APP_DADOS_TESTE="${CMAKE_CURRENT_LIST_DIR}/tests/dados")
if(TARGET ponte_teste)
  target_compile_definitions(app_shell_testes PRIVATE PONTE_TESTE="$<TARGET_FILE:ponte_teste>")
  add_dependencies(app_shell_testes ponte_teste)
endif()
gtest_discover_tests(app_shell_testes DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT 600)
