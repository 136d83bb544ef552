#pragma once
// The recovery-sheet fields: what a service's recovery form may ask the
// owner, as a fixed vocabulary shared by the catalogue, the accounts and the sheets.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "contas/idioma/idioma.hpp"

namespace contas {

enum class TipoCampo : std::uint8_t {
    Comum,       // a plain answer
    Secreto,     // kept in the vault, printed only when secrets are asked for
    SoLembrete,  // something to have at hand: a tick, nothing to write down
};

struct DefinicaoCampo {
    std::string_view id;
    TipoCampo tipo;
};

inline constexpr std::array<DefinicaoCampo, 19> CAMPOS_FICHA{{
    {"identificador", TipoCampo::Comum},
    {"senha_antiga", TipoCampo::Secreto},
    {"telefone_recuperacao", TipoCampo::Comum},
    {"email_recuperacao", TipoCampo::Comum},
    {"data_criacao", TipoCampo::Comum},
    {"dispositivo_habitual", TipoCampo::Comum},
    {"local_habitual", TipoCampo::Comum},
    {"codigos_backup", TipoCampo::Secreto},
    {"chave_recuperacao", TipoCampo::Secreto},
    {"contato_recuperacao", TipoCampo::Comum},
    {"nome_cadastro", TipoCampo::Comum},
    {"assuntos_emails", TipoCampo::Comum},
    {"contatos_frequentes", TipoCampo::Comum},
    {"compras", TipoCampo::Comum},
    {"email_cadastro_original", TipoCampo::Comum},
    {"numero_chip", TipoCampo::Comum},
    {"selfie_video", TipoCampo::SoLembrete},
    {"documento", TipoCampo::SoLembrete},
    {"protocolo", TipoCampo::Comum},
}};

// One field as served in one language.
struct CampoFicha {
    std::string_view id;  // one of CAMPOS_FICHA's ids
    std::string titulo;
    std::string ajuda;
    bool secreto = false;
    bool so_lembrete = false;

    friend bool operator==(const CampoFicha&, const CampoFicha&) = default;
};

using CamposPorIdioma = std::map<CodigoIdioma, std::vector<CampoFicha>>;

// Builds the nineteen fields of each of the nine languages.
CamposPorIdioma montar_campos();

// The process-wide map, built once on first use.
const CamposPorIdioma& CAMPOS_POR_IDIOMA();

// The fields of a language, in CAMPOS_FICHA's order; any text is accepted.
const std::vector<CampoFicha>& campos_do_idioma(std::string_view idioma);

}  // namespace contas
