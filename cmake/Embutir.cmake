# embutir_recursos(<target> <symbol> <base-dir> <file>...)
# Compiles the given files into <target> as a table named contas::recursos::<symbol>
# (see contas/comum/recursos.hpp); each entry is named by its path relative to <base-dir>.
function(embutir_recursos alvo simbolo base)
  set(saida ${CMAKE_CURRENT_BINARY_DIR}/embutido_${simbolo}.cpp)
  set(args)
  foreach(arq IN LISTS ARGN)
    file(RELATIVE_PATH nome ${base} ${arq})
    list(APPEND args ${nome} ${arq})
  endforeach()
  add_custom_command(
    OUTPUT ${saida}
    COMMAND embutir ${saida} ${simbolo} ${args}
    DEPENDS embutir ${ARGN}
    COMMENT "embutindo ${simbolo}"
    VERBATIM)
  target_sources(${alvo} PRIVATE ${saida})
endfunction()
