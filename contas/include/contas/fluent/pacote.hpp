#pragma once
// A Fluent bundle for one locale: the messages of its resources and the
// formatting of their values with named arguments. Placeables are never
// wrapped in Unicode isolation marks, and no functions are available.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tl/expected.hpp>
#include <vector>

#include "contas/fluent/sintaxe.hpp"
#include "contas/fluent/valor.hpp"

namespace contas::fluent {

class Pacote {
  public:
    // The locale is a BCP 47 language tag; it decides the plural categories.
    // Fails with the reason when the tag or its plural rules cannot be had.
    [[nodiscard]] static tl::expected<Pacote, std::string> criar(std::string_view localidade);

    // Enters every message of the resource under its id. Returns the ids that
    // were already present; for those the earlier message is kept.
    std::vector<std::string> adicionar(Recurso recurso);

    const Mensagem* mensagem(std::string_view id) const;

    // Writes a pattern out. A missing variable is written as "{$name}" and
    // selects the default variant; such errors are appended to `erros` when given.
    std::string formatar(const Padrao& padrao, const Argumentos& argumentos,
                         std::vector<std::string>* erros = nullptr) const;

    // The CLDR cardinal plural category of the number in this locale ("one", ...).
    std::string categoria_plural(double numero) const;

    struct RegrasPlural;

  private:
    Pacote() = default;
    std::shared_ptr<const RegrasPlural> regras_;
    std::map<std::string, Mensagem, std::less<>> mensagens_;
};

}  // namespace contas::fluent
