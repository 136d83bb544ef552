#pragma once
// A command's arguments as the bridge hands them to the command: one parsed
// value in which every object holds each member name once (the later value
// wins) and its members in ascending byte order of their names. Readers of
// records rely on that order for which fault they report first.
//
// A refusal is the text sent back to the screens as one JSON string:
// "invalid args `K` for command `C`: <reason>".
//
//     json::Argumentos args("abrir", corpo);
//     auto caminho = args.texto("caminho");
//     if (!caminho) return recusar(caminho.error());
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <tl/expected.hpp>

#include "contas/json/leitura.hpp"
#include "contas/json/registro.hpp"

namespace contas::json {

// Parses an argument text and normalises it as below.
[[nodiscard]] tl::expected<Valor, Erro> ler_argumentos(std::string_view texto);

// Every object, at any depth: one member per name, the later value kept,
// members sorted by the bytes of their names.
Valor normalizar(Valor v);

class Argumentos {
  public:
    using Recusa = std::string;

    // `corpo` is normalised (see `normalizar`) and must outlive this object.
    // A body that is not an object has no keys.
    Argumentos(std::string_view comando, const Valor& corpo) : comando_(comando), corpo_(&corpo) {}
    // A call that carried raw bytes instead of a JSON value.
    static Argumentos de_bytes(std::string_view comando) { return Argumentos(comando); }

    const std::string& comando() const { return comando_; }

    [[nodiscard]] tl::expected<std::string, Recusa> texto(std::string_view chave) const {
        return ler<std::string>(chave);
    }
    [[nodiscard]] tl::expected<bool, Recusa> sim_nao(std::string_view chave) const {
        return ler<bool>(chave);
    }
    // Absent or null: none.
    [[nodiscard]] tl::expected<std::optional<std::string>, Recusa> texto_opcional(
        std::string_view chave) const {
        return ler<std::optional<std::string>>(chave);
    }
    [[nodiscard]] tl::expected<std::vector<std::string>, Recusa> lista_textos(
        std::string_view chave) const {
        return ler<std::vector<std::string>>(chave);
    }

    // Any type with a `ler_em(const Valor&, T&)`: the key must be present
    // (except for a std::optional, which is then empty); a reading error's
    // message becomes the reason of the refusal.
    template <class T>
    [[nodiscard]] tl::expected<T, Recusa> ler(std::string_view chave) const {
        if (!corpo_) return tl::unexpected(recusa_bytes(chave));
        const Valor* v = corpo_->membro(chave);
        T t{};
        if (!v) {
            if constexpr (EhOpcional<T>::valor) return t;
            return tl::unexpected(recusa_ausente(chave));
        }
        if (auto r = ler_em(*v, t); !r) return tl::unexpected(recusa(chave, r.error().mensagem));
        return t;
    }

    // The value of a key for a reader of one's own, or the refusal of a
    // missing key (or of a bytes body).
    [[nodiscard]] tl::expected<const Valor*, Recusa> valor(std::string_view chave) const;

    // "invalid args `chave` for command `comando`: razao"
    Recusa recusa(std::string_view chave, std::string_view razao) const;

  private:
    explicit Argumentos(std::string_view comando) : comando_(comando), corpo_(nullptr) {}
    Recusa recusa_ausente(std::string_view chave) const;
    Recusa recusa_bytes(std::string_view chave) const;

    template <class T>
    struct EhOpcional {
        static constexpr bool valor = false;
    };
    template <class T>
    struct EhOpcional<std::optional<T>> {
        static constexpr bool valor = true;
    };

    std::string comando_;
    const Valor* corpo_;
};

}  // namespace contas::json
