// Bench: how long the program takes from being started to its first screen
// painted, against a bare WebKitGTK window painting a blank page. Both run on
// a virtual X screen of their own, each start with a fresh empty HOME, the two
// interleaved; the median of the runs is reported.
//
// "Painted" is read from the window's pixels: frames are grabbed as fast as
// the X server gives them until the picture has not changed for a while; the
// time is from when the window showed the picture it settled on, give or take
// one pixel in a hundred (a fading scroll bar or a blinking caret does not
// count; a screen still loading does).
//
// usage: bench_janela <program> <bare window> [runs]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Relogio = std::chrono::steady_clock;

constexpr int RODADAS_PADRAO = 7;
constexpr int PASSO_AMOSTRA = 4;  // every 4th pixel of every 4th row
// Of the sampled pixels: a fading scroll bar or a caret stays under it, a
// screen still loading (a spinner where the content will be) far above.
constexpr std::size_t PARTE_TOLERADA = 100;  // one in a hundred
constexpr auto QUIETO = std::chrono::milliseconds(2500);
constexpr auto LIMITE = std::chrono::seconds(40);
constexpr auto INTERVALO = std::chrono::milliseconds(15);
constexpr int LARGURA_MINIMA = 800;
constexpr double ALVO = 1.25;

struct Quadro {
    double ms;
    std::vector<std::uint32_t> pixels;
};

int ignorar_erro_x(Display*, XErrorEvent*) {
    return 0;
}

[[noreturn]] void falhar(const std::string& m) {
    std::fprintf(stderr, "bench_janela: %s\n", m.c_str());
    std::exit(1);
}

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

pid_t iniciar(const std::string& programa, const std::string& tela, const std::string& casa) {
    pid_t pid = fork();
    if (pid == 0) {
        setenv("DISPLAY", tela.c_str(), 1);
        setenv("HOME", casa.c_str(), 1);
        setenv("GDK_BACKEND", "x11", 1);
        setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "1", 1);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        setenv("NO_AT_BRIDGE", "1", 1);
        for (const char* v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                              "XDG_RUNTIME_DIR", "WAYLAND_DISPLAY"})
            unsetenv(v);
        int nulo = open("/dev/null", O_WRONLY);
        if (nulo >= 0) {
            dup2(nulo, 1);
            dup2(nulo, 2);
        }
        execl(programa.c_str(), programa.c_str(), static_cast<char*>(nullptr));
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

// Milliseconds from the start to the settled picture.
double medir(Display* d, const std::string& programa, const std::string& tela) {
    char modelo[] = "/tmp/tavrel-bench-casa-XXXXXX";
    if (!mkdtemp(modelo)) falhar("mkdtemp");
    std::string casa = modelo;

    auto t0 = Relogio::now();
    pid_t pid = iniciar(programa, tela, casa);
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
        if (waitpid(pid, &estado, WNOHANG) == pid) falhar(programa + " ended before painting");
        std::this_thread::sleep_for(INTERVALO);
    }
    terminar(pid);
    std::error_code ignorado;
    std::filesystem::remove_all(casa, ignorado);
    if (quadros.empty()) falhar(programa + " showed no window");
    if (Relogio::now() - ultima_mudanca <= QUIETO) falhar(programa + " never settled");
    const auto& final = quadros.back().pixels;
    std::size_t i = quadros.size() - 1;
    const std::size_t tolerados = final.size() / PARTE_TOLERADA;
    while (i > 0 && diferenca(quadros[i - 1].pixels, final) <= tolerados) --i;
    if (std::getenv("BENCH_JANELA_DETALHE")) {
        for (const auto& q : quadros)
            std::fprintf(stderr, "  %s %.0f ms: %zu pixels from the last\n", programa.c_str(), q.ms,
                         diferenca(q.pixels, final));
    }
    return quadros[i].ms;
}

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) falhar("usage: bench_janela <program> <bare window> [runs]");
    std::string programa = argv[1], nua = argv[2];
    int rodadas = argc > 3 ? std::atoi(argv[3]) : RODADAS_PADRAO;
    if (rodadas < 1) falhar("runs must be at least 1");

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
    medir(d, nua, tela);
    medir(d, programa, tela);

    std::vector<double> tempos_programa, tempos_nua;
    for (int r = 0; r < rodadas; ++r) {
        // Alternate which goes first, so that neither always follows the other.
        if (r % 2 == 0) {
            tempos_nua.push_back(medir(d, nua, tela));
            tempos_programa.push_back(medir(d, programa, tela));
        } else {
            tempos_programa.push_back(medir(d, programa, tela));
            tempos_nua.push_back(medir(d, nua, tela));
        }
        std::printf("run %d: program %.0f ms, bare window %.0f ms\n", r + 1, tempos_programa.back(),
                    tempos_nua.back());
        std::fflush(stdout);
    }
    XCloseDisplay(d);
    terminar(xvfb);

    double mp = mediana(tempos_programa), mn = mediana(tempos_nua);
    std::printf(
        "start-up to first screen painted: program %.0f ms, bare WebKitGTK window %.0f ms "
        "(medians of %d); ratio %.2f (target at most %.2f)\n",
        mp, mn, rodadas, mp / mn, ALVO);
    return 0;
}
