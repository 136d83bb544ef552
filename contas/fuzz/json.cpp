// Feeds arbitrary bytes to the JSON reader and the record readers, and checks
// that whatever is read is written back to a text that reads the same, and
// that any bytes written as a JSON string read back as their lossy decoding.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contas/comum/utf8.hpp"
#include "contas/json/argumentos.hpp"
#include "contas/json/escrita.hpp"
#include "contas/json/leitura.hpp"
#include "contas/json/registro.hpp"

namespace {

using namespace contas::json;

void exigir(bool condicao) {
    if (!condicao) std::abort();
}

struct Registro1 {
    std::string id;
    std::optional<std::string> opcional;
    std::map<std::string, bool> marcas;
    std::vector<std::string> lista;
    std::uint32_t n = 0;
    std::uint64_t g = 0;
};

Resultado ler_em(const Valor& v, Registro1& r) {
    constexpr std::array<std::string_view, 3> VARIANTES = {"a", "b", "c"};
    return Registro("Registro1")
        .campo("id", r.id)
        .opcional("opcional", r.opcional)
        .opcional("marcas", r.marcas)
        .campo("lista", r.lista)
        .opcional("n", r.n)
        .opcional("g", r.g)
        .opcional("tipo",
                  [&](const Valor& x) -> Resultado {
                      auto i = ler_variante(x, VARIANTES);
                      if (!i) return tl::unexpected(i.error());
                      return {};
                  })
        .ler(v);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const std::string_view texto(reinterpret_cast<const char*>(dados), tamanho);

    auto v = ler(texto);
    if (v) {
        const std::string escrito = escrever(*v);
        auto relido = ler(escrito);
        exigir(relido && *relido == *v);

        std::vector<Registro1> registros;
        auto r = ler_em(*v, registros);
        if (!r) exigir(!r.error().mensagem.empty() && r.error().posicao.has_value());

        const Valor normal = normalizar(*v);
        exigir(normalizar(normal) == normal);
        Argumentos args("comando", normal);
        (void)args.ler<Registro1>("x");
        (void)args.lista_textos("y");
    } else {
        exigir(v.error().posicao.has_value());
    }

    auto s = ler(texto_json(texto));
    exigir(s && s->eh_texto() && s->texto == contas::utf8::decodificar(texto));
    return 0;
}
