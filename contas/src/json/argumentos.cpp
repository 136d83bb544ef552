/*
 * Parses command arguments as JSON and reduces each object to sorted, duplicate-free members. It
 * also builds the refusal messages that Argumentos::valor returns when a key cannot be read.
 */
#include "contas/json/argumentos.hpp"

#include <algorithm>

namespace contas::json {

tl::expected<Valor, Erro> ler_argumentos(std::string_view texto) {
    auto v = ler(texto);
    if (!v) return v;
    return normalizar(std::move(*v));
}

// Recurses into list items and member values first, so every nested object is normalised too; e.g.
// {"b":1,"a":2,"b":3} becomes {"a":2,"b":3}, with the later b winning.
Valor normalizar(Valor v) {
    for (Valor& item : v.itens) item = normalizar(std::move(item));
    if (!v.eh_objeto()) return v;
    for (Membro& m : v.membros) m.valor = normalizar(std::move(m.valor));
    // Stable, so that of equal names the last one written stands last.
    std::stable_sort(v.membros.begin(), v.membros.end(),
                     [](const Membro& a, const Membro& b) { return a.nome < b.nome; });
    std::vector<Membro> unicos;
    unicos.reserve(v.membros.size());
    for (Membro& m : v.membros) {
        // After sorting, equal names sit next to each other, so comparing with the last kept
        // member is enough to fold them.
        if (!unicos.empty() && unicos.back().nome == m.nome)
            unicos.back() = std::move(m);
        else
            unicos.push_back(std::move(m));
    }
    v.membros = std::move(unicos);
    return v;
}

tl::expected<const Valor*, Argumentos::Recusa> Argumentos::valor(std::string_view chave) const {
    // A null corpo_ means the call carried bytes rather than JSON, so every key is refused.
    if (!corpo_) return tl::unexpected(recusa_bytes(chave));
    const Valor* v = corpo_->membro(chave);
    if (!v) return tl::unexpected(recusa_ausente(chave));
    return v;
}

Argumentos::Recusa Argumentos::recusa(std::string_view chave, std::string_view razao) const {
    // E.g. key id for command x gives "invalid args `id` for command `x`: " followed by the
    // reason.
    std::string r = "invalid args `";
    r.append(chave).append("` for command `").append(comando_).append("`: ").append(razao);
    return r;
}

Argumentos::Recusa Argumentos::recusa_ausente(std::string_view chave) const {
    std::string razao = "command ";
    razao.append(comando_).append(" missing required key ").append(chave);
    return recusa(chave, razao);
}

Argumentos::Recusa Argumentos::recusa_bytes(std::string_view chave) const {
    std::string razao = "command ";
    razao.append(comando_)
        .append(" expected a value for key ")
        .append(chave)
        .append(" but the IPC call used a bytes payload");
    return recusa(chave, razao);
}

}  // namespace contas::json
