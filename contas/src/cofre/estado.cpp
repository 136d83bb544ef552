/*
 * Locks the shared open-vault slot for a caller. A poisoned lock becomes a disk error carrying its
 * text, and an empty slot becomes nao_existe; otherwise the caller gets the guard, holding the
 * lock, with a vault inside.
 */
#include "contas/cofre/estado.hpp"

#include <utility>

namespace contas {

ErroCofre erro_cofre_envenenado(GuardaCofre guarda) {
    return ErroCofre::disco(erro_trava_texto<std::optional<Cofre>>(std::move(guarda)));
}

tl::expected<GuardaCofre, ErroCofre> travar_cofre_aberto(const CofreAberto& cofre_aberto) {
    GuardaCofre guarda = cofre_aberto->travar();
    if (guarda.envenenada()) return tl::unexpected(erro_cofre_envenenado(std::move(guarda)));
    // The guard is dropped here, releasing the lock, when no vault is open.
    if (!guarda->has_value()) return tl::unexpected(ErroCofre::nao_existe());
    return guarda;
}

}  // namespace contas
