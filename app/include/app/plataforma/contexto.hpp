#pragma once
// Everything the window layer needs to run the program, built once before the
// window exists and only read afterwards.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <tl/expected.hpp>

#include "app/plataforma/permissoes.hpp"

namespace app::plataforma {

// Sizes in logical pixels.
struct ConfiguracaoJanela {
    std::string titulo;
    int largura = 800;
    int altura = 600;
    int largura_minima = 0;
    int altura_minima = 0;
    bool centralizada = false;
    bool decorada = true;
    bool redimensionavel = true;
    std::string pagina_inicial = "index.html";
};

// The answer to a request for the program's own origin.
struct RespostaRecurso {
    std::string corpo;
    std::string tipo;
    std::string politica;  // content security policy header; empty: none
};

// Answers a request path ("/assets/x.css?v=1"); an error only when nothing can be served.
using Servidor = std::function<tl::expected<RespostaRecurso, std::string>(std::string_view)>;

struct Contexto {
    std::string programa;       // the program's name for the desktop (window class)
    std::string identificador;  // reverse-domain; names the data folder
    std::string nome;
    std::string versao;
    ConfiguracaoJanela janela;
    Servidor servir;
    std::string_view icone_png;  // empty: no window icon
    Permissoes permissoes;
    bool ferramentas_desenvolvedor = false;
    // The web view's language, which the page reads as its browser language;
    // empty: the toolkit's, from the C library's locale.
    std::string idioma;
};

}  // namespace app::plataforma
