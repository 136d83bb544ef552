// Bench: how long the program takes from being started to its first screen,
// against the same built page in a bare WebKitGTK window of the program's size
// (served over loopback HTTP, where the page runs in its demonstration mode
// and settles on the same first screen). Each start runs on a virtual X screen
// of its own with a fresh empty HOME; the program and the bare page are started
// in pairs, the order alternating, and the medians of the runs and of the
// pairs' ratios are reported. A bare window painting a blank page is timed
// beside them, for reference.
//
// Both times are read from the window's pixels: frames are grabbed as fast as
// the X server gives them until the picture has not changed for a while.
// "First paint" is the first frame that is not of one colour (the page has
// drawn something); "settled" is when the window showed the picture it settled
// on, give or take one pixel in a hundred (a fading scroll bar or a blinking
// caret does not count; a screen still loading does). The settled pictures of
// the program and of the bare page are compared: when they differ, the two did
// not show the same screen and the figures are void.
//
// usage: bench_janela <program> <bare window> <built page folder> [runs]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/ativos/servir.hpp"

namespace {

using Relogio = std::chrono::steady_clock;

constexpr int RODADAS_PADRAO = 7;
constexpr int PASSO_AMOSTRA = 4;  // every 4th pixel of every 4th row
// Of the sampled pixels: a fading scroll bar or a caret stays under it, a
// screen still loading (a spinner where the content will be) far above.
constexpr std::size_t PARTE_TOLERADA = 100;  // one in a hundred
// Sampled pixels in which the settled pictures of the program and of the bare
// page may differ: a caret's, not a word's.
constexpr std::size_t DIFERENCA_FINAL_TOLERADA = 8;
constexpr auto QUIETO = std::chrono::milliseconds(2500);
constexpr auto LIMITE = std::chrono::seconds(40);
constexpr auto INTERVALO = std::chrono::milliseconds(15);
constexpr auto ESPERA_PEDIDO = std::chrono::seconds(5);
constexpr int LARGURA_MINIMA = 800;
constexpr double ALVO = 1.10;  // the settled ratio, program over bare page
// Both start in English: the program from LANG, the bare page from the web
// view's language, whether or not the C library has the locale.
constexpr const char* LINGUA = "en_US.UTF-8";

struct Quadro {
    double ms;
    std::vector<std::uint32_t> pixels;
};

struct Medida {
    double primeira_pintura = NAN;  // NAN: never more than one colour
    double assentado = 0;
    std::vector<std::uint32_t> final;
};

int ignorar_erro_x(Display*, XErrorEvent*) {
    return 0;
}

[[noreturn]] void falhar(const std::string& m) {
    std::fprintf(stderr, "bench_janela: %s\n", m.c_str());
    std::exit(1);
}

// The files of one folder over HTTP on a loopback port, each connection on a
// thread of its own (a connection opened ahead of its request must not hold
// the others up), one request per connection.
class Servidor {
  public:
    explicit Servidor(std::filesystem::path raiz) : raiz_(std::move(raiz)) {
        escuta_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (escuta_ < 0) falhar("socket");
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        socklen_t n = sizeof a;
        if (bind(escuta_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
            listen(escuta_, 64) != 0 ||
            getsockname(escuta_, reinterpret_cast<sockaddr*>(&a), &n) != 0)
            falhar("cannot listen on the loopback");
        porta_ = ntohs(a.sin_port);
        aceitador_ = std::thread([this] { aceitar(); });
    }
    ~Servidor() {
        shutdown(escuta_, SHUT_RDWR);
        aceitador_.join();
        close(escuta_);
        std::lock_guard trava(mutex_);
        for (auto& t : conexoes_) t.join();
    }
    Servidor(const Servidor&) = delete;
    Servidor& operator=(const Servidor&) = delete;

    std::string endereco() const {
        return "http://127.0.0.1:" + std::to_string(porta_) + "/index.html";
    }

  private:
    void aceitar() {
        for (;;) {
            int c = accept4(escuta_, nullptr, nullptr, SOCK_CLOEXEC);
            if (c < 0) {
                if (errno == EINTR || errno == ECONNABORTED) continue;
                return;  // shut down
            }
            timeval espera{static_cast<time_t>(ESPERA_PEDIDO.count()), 0};
            setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, &espera, sizeof espera);
            std::lock_guard trava(mutex_);
            conexoes_.emplace_back([this, c] {
                responder(c);
                close(c);
            });
        }
    }

    void enviar(int c, const std::string& s) {
        std::size_t feito = 0;
        while (feito < s.size()) {
            ssize_t n = send(c, s.data() + feito, s.size() - feito, MSG_NOSIGNAL);
            if (n <= 0) return;
            feito += static_cast<std::size_t>(n);
        }
    }

    void responder(int c) {
        std::string pedido;
        char bloco[4096];
        while (pedido.find("\r\n\r\n") == std::string::npos && pedido.size() < 65536) {
            ssize_t n = recv(c, bloco, sizeof bloco, 0);
            if (n <= 0) return;
            pedido.append(bloco, static_cast<std::size_t>(n));
        }
        std::istringstream linha(pedido.substr(0, pedido.find("\r\n")));
        std::string metodo, alvo;
        linha >> metodo >> alvo;
        // The request's path as the program reads it, so that both windows
        // ask for and get the same files.
        alvo = app::ativos::caminho_do_pedido(alvo);
        const std::filesystem::path relativo = std::filesystem::path(alvo).relative_path();
        const bool dentro =
            !alvo.empty() && alvo[0] == '/' &&
            std::none_of(relativo.begin(), relativo.end(), [](const auto& p) { return p == ".."; });
        std::ifstream arquivo;
        if (metodo == "GET" && dentro) arquivo.open(raiz_ / relativo, std::ios::binary);
        if (!arquivo) {
            enviar(c, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            return;
        }
        std::string corpo((std::istreambuf_iterator<char>(arquivo)), {});
        enviar(c, "HTTP/1.1 200 OK\r\nContent-Type: " + std::string(app::ativos::tipo_conteudo(corpo, alvo, alvo)) +
                      "\r\nContent-Length: " + std::to_string(corpo.size()) +
                      "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n" + corpo);
    }

    std::filesystem::path raiz_;
    int escuta_ = -1;
    int porta_ = 0;
    std::thread aceitador_;
    std::mutex mutex_;
    std::vector<std::thread> conexoes_;
};

pid_t iniciar_xvfb(std::string& tela) {
    int canal[2];
    if (pipe(canal) != 0) falhar("pipe");
    pid_t pid = fork();
    if (pid == 0) {
        close(canal[0]);
        std::string fd = std::to_string(canal[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24",
               "-nolisten", "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(canal[1]);
    std::string lido;
    char c;
    while (read(canal[0], &c, 1) == 1 && c != '\n') lido += c;
    close(canal[0]);
    if (lido.empty()) falhar("Xvfb did not start");
    tela = ":" + lido;
    return pid;
}

void terminar(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// A program and its arguments.
using Comando = std::vector<std::string>;

pid_t iniciar(const Comando& comando, const std::string& tela, const std::string& casa) {
    pid_t pid = fork();
    if (pid == 0) {
        setenv("DISPLAY", tela.c_str(), 1);
        setenv("HOME", casa.c_str(), 1);
        setenv("LANG", LINGUA, 1);
        setenv("GDK_BACKEND", "x11", 1);
        setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "1", 1);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        setenv("NO_AT_BRIDGE", "1", 1);
        for (const char* v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                              "XDG_RUNTIME_DIR", "WAYLAND_DISPLAY", "LANGUAGE", "LC_ALL",
                              "LC_MESSAGES", "TAVREL_ACCOUNT_RECOVERY_IDIOMA"})
            unsetenv(v);
        int nulo = open("/dev/null", O_WRONLY);
        if (nulo >= 0) {
            dup2(nulo, 1);
            dup2(nulo, 2);
        }
        std::vector<char*> argv;
        for (const auto& a : comando) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

// The viewable top-level window of the program (the screen has no window manager).
std::optional<Window> janela_visivel(Display* d) {
    Window raiz, pai, *filhas = nullptr;
    unsigned n = 0;
    if (!XQueryTree(d, DefaultRootWindow(d), &raiz, &pai, &filhas, &n)) return std::nullopt;
    std::optional<Window> achada;
    for (unsigned i = 0; i < n; ++i) {
        XWindowAttributes a;
        if (XGetWindowAttributes(d, filhas[i], &a) && a.map_state == IsViewable &&
            a.width >= LARGURA_MINIMA)
            achada = filhas[i];
    }
    if (filhas) XFree(filhas);
    return achada;
}

std::optional<std::vector<std::uint32_t>> amostrar(Display* d, Window w) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable) return std::nullopt;
    XImage* img = XGetImage(d, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    if (!img) return std::nullopt;
    std::vector<std::uint32_t> p;
    p.reserve(static_cast<std::size_t>(a.width / PASSO_AMOSTRA + 1) *
              (a.height / PASSO_AMOSTRA + 1));
    for (int y = 0; y < a.height; y += PASSO_AMOSTRA)
        for (int x = 0; x < a.width; x += PASSO_AMOSTRA)
            p.push_back(static_cast<std::uint32_t>(XGetPixel(img, x, y)) & 0xffffffu);
    XDestroyImage(img);
    return p;
}

std::size_t diferenca(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    if (a.size() != b.size()) return SIZE_MAX;
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
}

bool uma_cor(const std::vector<std::uint32_t>& p) {
    return std::all_of(p.begin(), p.end(), [&](std::uint32_t x) { return x == p.front(); });
}

Medida medir(Display* d, const Comando& comando, const std::string& tela) {
    char modelo[] = "/tmp/tavrel-bench-casa-XXXXXX";
    if (!mkdtemp(modelo)) falhar("mkdtemp");
    std::string casa = modelo;
    const std::string& nome = comando.front();

    auto t0 = Relogio::now();
    pid_t pid = iniciar(comando, tela, casa);
    auto ms = [&] {
        return std::chrono::duration<double, std::milli>(Relogio::now() - t0).count();
    };
    std::vector<Quadro> quadros;
    std::optional<Window> w;
    auto ultima_mudanca = Relogio::now();
    while (Relogio::now() - t0 < LIMITE) {
        if (!w) w = janela_visivel(d);
        if (w) {
            if (auto p = amostrar(d, *w)) {
                double agora = ms();
                if (quadros.empty() || diferenca(quadros.back().pixels, *p) > 0) {
                    quadros.push_back({agora, std::move(*p)});
                    ultima_mudanca = Relogio::now();
                } else if (Relogio::now() - ultima_mudanca > QUIETO) {
                    break;
                }
            }
        }
        int estado;
        if (waitpid(pid, &estado, WNOHANG) == pid) falhar(nome + " ended before painting");
        std::this_thread::sleep_for(INTERVALO);
    }
    terminar(pid);
    std::error_code ignorado;
    std::filesystem::remove_all(casa, ignorado);
    if (quadros.empty()) falhar(nome + " showed no window");
    if (Relogio::now() - ultima_mudanca <= QUIETO) falhar(nome + " never settled");
    Medida m;
    m.final = quadros.back().pixels;
    std::size_t i = quadros.size() - 1;
    const std::size_t tolerados = m.final.size() / PARTE_TOLERADA;
    while (i > 0 && diferenca(quadros[i - 1].pixels, m.final) <= tolerados) --i;
    m.assentado = quadros[i].ms;
    for (const auto& q : quadros) {
        if (!uma_cor(q.pixels)) {
            m.primeira_pintura = q.ms;
            break;
        }
    }
    if (std::getenv("BENCH_JANELA_DETALHE")) {
        for (const auto& q : quadros)
            std::fprintf(stderr, "  %s %.0f ms: %zu pixels from the last\n", nome.c_str(), q.ms,
                         diferenca(q.pixels, m.final));
    }
    return m;
}

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The medians of both sides and of the pairs' ratios, with the ratios' range.
struct Comparacao {
    double programa, pagina, razao, menor, maior;
};

Comparacao comparar(const std::vector<double>& programa, const std::vector<double>& pagina) {
    std::vector<double> razoes;
    for (std::size_t i = 0; i < programa.size(); ++i) razoes.push_back(programa[i] / pagina[i]);
    return {mediana(programa), mediana(pagina), mediana(razoes),
            *std::min_element(razoes.begin(), razoes.end()),
            *std::max_element(razoes.begin(), razoes.end())};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) falhar("usage: bench_janela <program> <bare window> <built page folder> [runs]");
    const std::string programa = argv[1], nua = argv[2];
    const std::filesystem::path pasta = argv[3];
    int rodadas = argc > 4 ? std::atoi(argv[4]) : RODADAS_PADRAO;
    if (rodadas < 1) falhar("runs must be at least 1");
    if (!std::filesystem::exists(pasta / "index.html"))
        falhar("no built page at " + (pasta / "index.html").string());

    Servidor servidor(pasta);
    const Comando do_programa{programa}, da_pagina{nua, servidor.endereco()}, da_branca{nua};

    std::string tela;
    pid_t xvfb = iniciar_xvfb(tela);
    Display* d = nullptr;
    for (int i = 0; i < 100 && !d; ++i) {
        d = XOpenDisplay(tela.c_str());
        if (!d) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!d) {
        terminar(xvfb);
        falhar("cannot open " + tela);
    }
    XSetErrorHandler(ignorar_erro_x);

    // One start of each first, not counted: the libraries reach the page cache.
    medir(d, da_branca, tela);
    medir(d, da_pagina, tela);
    medir(d, do_programa, tela);

    std::vector<double> pintura_programa, pintura_pagina, assentado_programa, assentado_pagina,
        assentado_branca;
    std::size_t pior_diferenca = 0;
    int rodada_pior = 0;
    for (int r = 0; r < rodadas; ++r) {
        // Alternate which of the pair goes first, so that neither always follows the other.
        Medida mp, mn;
        if (r % 2 == 0) {
            mn = medir(d, da_pagina, tela);
            mp = medir(d, do_programa, tela);
        } else {
            mp = medir(d, do_programa, tela);
            mn = medir(d, da_pagina, tela);
        }
        const Medida mb = medir(d, da_branca, tela);
        if (std::isnan(mp.primeira_pintura) || std::isnan(mn.primeira_pintura))
            falhar("a window never showed more than one colour");
        pintura_programa.push_back(mp.primeira_pintura);
        pintura_pagina.push_back(mn.primeira_pintura);
        assentado_programa.push_back(mp.assentado);
        assentado_pagina.push_back(mn.assentado);
        assentado_branca.push_back(mb.assentado);
        const std::size_t dif = diferenca(mp.final, mn.final);
        if (r == 0 || dif > pior_diferenca) {
            pior_diferenca = dif;
            rodada_pior = r + 1;
        }
        std::printf(
            "run %d: program first paint %.0f ms, settled %.0f ms; bare page %.0f ms, %.0f ms; "
            "blank page settled %.0f ms; settled pictures differ in %zu sampled pixels\n",
            r + 1, mp.primeira_pintura, mp.assentado, mn.primeira_pintura, mn.assentado,
            mb.assentado, dif);
        std::fflush(stdout);
    }
    XCloseDisplay(d);
    terminar(xvfb);

    const Comparacao pintura = comparar(pintura_programa, pintura_pagina);
    const Comparacao assentado = comparar(assentado_programa, assentado_pagina);
    const double branca = mediana(assentado_branca);
    std::printf(
        "start-up, program against the same page in a bare WebKitGTK window (medians of %d "
        "interleaved pairs; ratio: the median of the pairs' ratios, their range in brackets):\n",
        rodadas);
    std::printf("  first paint: program %.0f ms, bare page %.0f ms, ratio %.2f (%.2f to %.2f)\n",
                pintura.programa, pintura.pagina, pintura.razao, pintura.menor, pintura.maior);
    std::printf(
        "  settled:     program %.0f ms, bare page %.0f ms, ratio %.2f (%.2f to %.2f); goal at "
        "most %.2f: %s\n",
        assentado.programa, assentado.pagina, assentado.razao, assentado.menor, assentado.maior,
        ALVO, assentado.razao <= ALVO ? "met" : "NOT met");
    std::printf(
        "  for reference, a bare WebKitGTK window painting a blank page settles in %.0f ms "
        "(the program takes %.2f times that)\n",
        branca, assentado.programa / branca);
    if (pior_diferenca > DIFERENCA_FINAL_TOLERADA) {
        std::printf(
            "VOID: the program and the bare page settled on different pictures (run %d: %zu "
            "sampled pixels differ); the figures above do not compare the same screen\n",
            rodada_pior, pior_diferenca);
        return 1;
    }
    return 0;
}
