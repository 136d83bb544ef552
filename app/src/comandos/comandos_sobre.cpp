// The commands that tell the screens about the program and its texts.
#include <sys/stat.h>

#include "comandos/comandos.hpp"
#include "comandos/respostas.hpp"
#include "comandos/sobre.hpp"
#include "contas/catalogo/dados.hpp"
#include "contas/catalogo/provedores.hpp"
#include "contas/idioma/idioma.hpp"
#include "contas/json/escrita.hpp"
#include "contas/versao.hpp"

namespace app {

namespace {

constexpr const char* VARIAVEIS_PERFIL[] = {"USERPROFILE", "HOME"};
constexpr std::string_view PASTA_DOCUMENTOS = "Documents";

}  // namespace

std::filesystem::path pasta_documentos(const contas::LerVariavel& ler) {
    std::filesystem::path base = ".";
    for (const char* variavel : VARIAVEIS_PERFIL) {
        if (auto valor = ler(variavel)) {
            base = *valor;
            break;
        }
    }
    return base / PASTA_DOCUMENTOS;
}

bool arquivo_existe(const std::filesystem::path& caminho) {
    struct stat info;
    if (::stat(caminho.c_str(), &info) != 0) return false;
    return !S_ISDIR(info.st_mode);
}

std::string sobre_json(const contas::LerVariavel& ler) {
    // The file an absent path gives the vault commands.
    const std::filesystem::path cofre = contas::caminho_cofre(std::nullopt, ler);
    std::string saida;
    contas::json::Escritor e(saida);
    e.abrir_objeto()
        .membro("versao", contas::VERSAO_PRODUTO)
        .membro("catalogo_versao", contas::CATALOGO().versao)
        .membro("cofre_padrao", texto_caminho(cofre))
        .membro("cofre_existe", arquivo_existe(cofre))
        .membro("documentos", texto_caminho(pasta_documentos(ler)))
        .fechar_objeto();
    return saida;
}

namespace comandos {

void sobre(Servicos& s, Chamada c) {
    c.resolver.aceitar(sobre_json(s.ambiente));
}

void dados(Servicos&, Chamada c) {
    c.resolver.aceitar(contas::dados(contas::idioma_atual()));
}

void definir_idioma(Servicos&, Chamada c) {
    auto codigo = argumentos(c).texto("codigo");
    if (!codigo) return recusar_texto(c, codigo.error());
    resolver_texto(c, contas::definir_idioma_atual(*codigo));
}

}  // namespace comandos

}  // namespace app
