#pragma once
// The Fluent bundles of the program's languages, built from message resources,
// and the lookup of a text with its fallbacks.
#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <tl/expected.hpp>

#include "contas/comum/recursos.hpp"
#include "contas/fluent/pacote.hpp"
#include "contas/idioma/idioma.hpp"

namespace contas {

class Frases {
  public:
    // One bundle per code, in order, each from the resources named
    // "<code>/contas.ftl" (required) and then "<code>/catalogo.ftl" (when present).
    // The error is the text the program stops with when its own resources are broken.
    [[nodiscard]] static tl::expected<Frases, std::string> construir(
        std::span<const recursos::Recurso> recursos, std::span<const CodigoIdioma> codigos);
    // The same for the nine languages of IDIOMAS.
    [[nodiscard]] static tl::expected<Frases, std::string> construir(
        std::span<const recursos::Recurso> recursos);

    // The message in the bundle of `idioma` (exact code), else in "pt-BR", else the key.
    std::string texto(std::string_view idioma, std::string_view chave,
                      const ArgumentosFrase& argumentos = {}) const;
    bool existe_frase(std::string_view idioma, std::string_view chave) const;

  private:
    std::map<std::string, fluent::Pacote, std::less<>> pacotes_;
};

// The bundles of the resources compiled into the program, built once on first
// use by whichever thread gets there first; read-only afterwards. Broken
// built-in resources stop the program.
class FrasesEmbutidas {
  public:
    const Frases& operator*() const;
    const Frases* operator->() const { return &**this; }
};

inline constexpr FrasesEmbutidas FRASES{};

}  // namespace contas
