// The window over GTK 3 and WebKitGTK: one undecorated window holding one web
// view that shows only the program's own pages, served from memory under the
// program's scheme, with the bridge placed in them before their scripts run.
#include <sys/random.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "app/plataforma/aplicativo.hpp"
#include "app/plataforma/bordas.hpp"
#include "app/plataforma/canal.hpp"
#include "app/plataforma/gtk/abridor_gio.hpp"
#include "app/plataforma/gtk/dialogos_gtk.hpp"
#include "app/plataforma/script_canal.hpp"
#include "plataforma/gtk/posse.hpp"

namespace app::plataforma {
namespace {

// Bytes read for the bridge key; written as hex, the key is 64 characters long.
constexpr std::size_t BYTES_CHAVE = 32;
// Margin in the view's logical units given to borda_em to decide whether a press or the pointer is
// near an edge.
constexpr double MARGEM_REDIMENSIONAR = 5.0;
constexpr const char* CABECALHO_POLITICA = "Content-Security-Policy";

// A fresh random key from the kernel's getrandom. It goes both to the Canal and into the injected
// bridge script.
[[nodiscard]] tl::expected<std::string, std::string> chave_aleatoria() {
    unsigned char bytes[BYTES_CHAVE];
    std::size_t lidos = 0;
    // getrandom may return fewer bytes than asked, so it is called again for the rest; any error
    // returns no key.
    while (lidos < sizeof bytes) {
        ssize_t n = getrandom(bytes + lidos, sizeof bytes - lidos, 0);
        if (n < 0) return tl::unexpected(std::string("no random source for the bridge key"));
        lidos += static_cast<std::size_t>(n);
    }
    static const char* HEX = "0123456789abcdef";
    std::string chave;
    // Each byte becomes two lowercase hex digits, high nibble first, so 0xa7 gives "a7".
    for (unsigned char b : bytes) {
        chave += HEX[b >> 4];
        chave += HEX[b & 15];
    }
    return chave;
}

// Always queued, also from the main thread, so that a reply never runs
// inside the handling of the message that asked for it.
void no_principal(std::function<void()> trabalho) {
    // The idle source owns the heap copy of the work: the callback runs it once and returns
    // G_SOURCE_REMOVE, then the destroy function deletes it.
    g_idle_add_full(
        G_PRIORITY_DEFAULT,
        [](gpointer p) -> gboolean {
            (*static_cast<std::function<void()>*>(p))();
            return G_SOURCE_REMOVE;
        },
        new std::function<void()>(std::move(trabalho)),
        [](gpointer p) { delete static_cast<std::function<void()>*>(p); });
}

// What the window system calls each edge, and the pointer shown over it.
struct BordaGdk {
    Borda borda;
    GdkWindowEdge borda_gdk;
    const char* cursor;
};

// In the order of Borda, so that an edge is its own index.
constexpr BordaGdk BORDAS_GDK[] = {
    {Borda::noroeste, GDK_WINDOW_EDGE_NORTH_WEST, "nw-resize"},
    {Borda::norte, GDK_WINDOW_EDGE_NORTH, "n-resize"},
    {Borda::nordeste, GDK_WINDOW_EDGE_NORTH_EAST, "ne-resize"},
    {Borda::oeste, GDK_WINDOW_EDGE_WEST, "w-resize"},
    {Borda::leste, GDK_WINDOW_EDGE_EAST, "e-resize"},
    {Borda::sudoeste, GDK_WINDOW_EDGE_SOUTH_WEST, "sw-resize"},
    {Borda::sul, GDK_WINDOW_EDGE_SOUTH, "s-resize"},
    {Borda::sudeste, GDK_WINDOW_EDGE_SOUTH_EAST, "se-resize"},
};

// Checked at compile time: each entry's borda equals its index and the table ends at sudeste, so
// na_gdk can index the table by the enum.
constexpr bool bordas_em_ordem() {
    for (std::size_t i = 0; i < std::size(BORDAS_GDK); ++i) {
        if (static_cast<std::size_t>(BORDAS_GDK[i].borda) != i) return false;
    }
    return std::size(BORDAS_GDK) == static_cast<std::size_t>(Borda::sudeste) + 1;
}
static_assert(bordas_em_ordem());

// A direct index, which the static_assert makes valid for every value up to sudeste.
const BordaGdk& na_gdk(Borda b) {
    return BORDAS_GDK[static_cast<std::size_t>(b)];
}

// Places a script in the program's own top-level pages, before their scripts run.
void adicionar_script(WebKitUserContentManager* conteudo, const std::string& fonte) {
    // Only URLs under ORIGEM, such as ORIGEM followed by "/index.html", get the script. The
    // pattern list ends with a null, as WebKit expects.
    std::string padrao = std::string(ORIGEM) + "/*";
    const gchar* permitidas[] = {padrao.c_str(), nullptr};
    // The content manager keeps its own reference, so releasing this holder after adding leaves
    // the script in place.
    Posse<WebKitUserScript, webkit_user_script_unref> script(
        webkit_user_script_new(fonte.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, permitidas, nullptr));
    webkit_user_content_manager_add_script(conteudo, script.get());
}

// Owns the GTK window and its web view. Messages from the page go to the Canal, and the Canal's
// replies come back as script run through executar_script. It also serves window operations and
// sizing.
class AplicativoGtk final : public Aplicativo, public OperacoesJanela, public JanelaPrincipal {
  public:
    AplicativoGtk(Contexto contexto, std::optional<Automacao> automacao)
        : contexto_(std::move(contexto)), automacao_(std::move(automacao)) {}

    // Handlers are disconnected first so that destroying the window cannot call destruida, and
    // through it gtk_main_quit, on an object being torn down. A null janela_ means the window is
    // already gone.
    ~AplicativoGtk() override {
        if (!janela_) return;
        g_signal_handlers_disconnect_by_data(janela_, this);
        gtk_widget_destroy(janela_);
    }

    // The steps run in a fixed order. The key comes first because the Canal and the injected
    // script both need it. The Canal comes before the web pieces, whose handlers use canal_. The
    // view comes before the window that holds it, and the first page loads last. The local holders
    // drop this code's references on return.
    tl::expected<void, std::string> construir() {
        auto chave = chave_aleatoria();
        if (!chave) return tl::unexpected(chave.error());
        // The Canal gets the key, the origin and the permissions, this object, a function that
        // runs script in the page, and no_principal for queuing work on the main thread.
        canal_ = std::make_unique<Canal>(
            Canal::Configuracao{*chave, std::string(ORIGEM), contexto_.permissoes}, *this,
            [this](std::string script) { executar_script(script); }, no_principal);
        Posse<WebKitWebContext> contexto_web = criar_contexto_web();
        Posse<WebKitUserContentManager> conteudo = criar_scripts_e_canal(*chave);
        Posse<WebKitSettings> ajustes = criar_ajustes();
        criar_vista(contexto_web.get(), conteudo.get(), ajustes.get());
        criar_janela();
        // For example, a pagina_inicial of "index.html" loads ORIGEM + "/index.html".
        std::string inicio = std::string(ORIGEM) + "/" + contexto_.janela.pagina_inicial;
        webkit_web_view_load_uri(web_, inicio.c_str());
        return {};
    }

    Emissor& emissor() override { return *canal_; }
    Abridor& abridor() override { return abridor_; }
    void definir_manipulador(ManipuladorComandos m) override {
        canal_->definir_manipulador(std::move(m));
    }
    void definir_gancho_inicio(GanchoInicio g) override { gancho_ = std::move(g); }

    // The start hook runs after the window is shown but before the main loop. The call returns
    // only after destruida quits the loop.
    int executar() override {
        mostrar();
        if (gancho_) gancho_(*this);
        gtk_main();
        return 0;
    }

    // OperacoesJanela
    void minimizar() override { gtk_window_iconify(GTK_WINDOW(janela_)); }
    // A window that may not be resized is neither maximized nor restored.
    void alternar_maximizar() override {
        if (!contexto_.janela.redimensionavel) return;
        if (gtk_window_is_maximized(GTK_WINDOW(janela_))) {
            gtk_window_unmaximize(GTK_WINDOW(janela_));
        } else {
            gtk_window_maximize(GTK_WINDOW(janela_));
        }
    }
    void fechar() override { gtk_window_close(GTK_WINDOW(janela_)); }
    // A move drag needs the button, root position and time of a real press. It uses the last press
    // recorded by pressionou, and only once, so a second call without a new press does nothing.
    void iniciar_arrasto() override {
        if (!clique_.valido) return;
        gtk_window_begin_move_drag(GTK_WINDOW(janela_), static_cast<gint>(clique_.botao),
                                   static_cast<gint>(clique_.x_raiz),
                                   static_cast<gint>(clique_.y_raiz), clique_.tempo);
        clique_.valido = false;
    }
    void abrir_dialogo(const OpcoesDialogo& o, RespostaDialogo r) override {
        // responder_sem_mostrar takes r by reference and moves from it when it answers, so r is
        // used here only when it returns false.
        if (responder_sem_mostrar(r)) return;
        mostrar_dialogo(GTK_WINDOW(janela_), TipoDialogo::abrir, o, std::move(r));
    }
    void salvar_dialogo(const OpcoesDialogo& o, RespostaDialogo r) override {
        if (responder_sem_mostrar(r)) return;
        mostrar_dialogo(GTK_WINDOW(janela_), TipoDialogo::salvar, o, std::move(r));
    }

    // A rectangle of GDK's logical units in device pixels; none when it is empty.
    static std::optional<Tamanho> em_pixels(const GdkRectangle& r, int escala) {
        if (r.width <= 0 || r.height <= 0 || escala <= 0) return std::nullopt;
        // For example, a 960 by 540 rectangle at scale 2 gives 1920 by 1080.
        return Tamanho{static_cast<std::uint32_t>(r.width * escala),
                       static_cast<std::uint32_t>(r.height * escala)};
    }

    // JanelaPrincipal
    std::optional<Tamanho> area_trabalho() override {
        GdkMonitor* m = monitor();
        if (!m) return std::nullopt;
        GdkRectangle r;
        // The work area leaves out panels and docks and is given in the monitor's logical units.
        gdk_monitor_get_workarea(m, &r);
        int escala = gdk_monitor_get_scale_factor(m);
        return em_pixels(r, escala);
    }
    std::optional<Tamanho> tamanho_externo() override {
        GdkWindow* w = gtk_widget_get_window(janela_);
        if (!w) return std::nullopt;
        GdkRectangle r;
        // The frame extents include any decorations the window manager adds around the window.
        gdk_window_get_frame_extents(w, &r);
        int escala = gtk_widget_get_scale_factor(janela_);
        return em_pixels(r, escala);
    }
    // Takes device pixels and asks GTK for logical units, rounding down and keeping at least 1:
    // 1921 by 1080 at scale 2 asks for 960 by 540. The request is stored for centralizar, because
    // the window may not have its new size yet.
    bool definir_tamanho(Tamanho t) override {
        int escala = std::max(1, gtk_widget_get_scale_factor(janela_));
        pedido_largura_ = std::max<int>(1, static_cast<int>(t.largura) / escala);
        pedido_altura_ = std::max<int>(1, static_cast<int>(t.altura) / escala);
        gtk_window_resize(GTK_WINDOW(janela_), pedido_largura_, pedido_altura_);
        return true;
    }
    void centralizar() override {
        GdkMonitor* m = monitor();
        if (!m) return;
        GdkRectangle r;
        gdk_monitor_get_workarea(m, &r);
        // The last requested size is used so that centering right after definir_tamanho uses the
        // new size; with no request yet, the current size is used. Example: a work area at x 0
        // that is 1920 wide, with a window width of 800, puts the window at x 560.
        int largura = pedido_largura_, altura = pedido_altura_;
        if (largura <= 0 || altura <= 0)
            gtk_window_get_size(GTK_WINDOW(janela_), &largura, &altura);
        gtk_window_move(GTK_WINDOW(janela_), r.x + (r.width - largura) / 2,
                        r.y + (r.height - altura) / 2);
    }

  private:
    // The web context: where the pages keep their data, the program's scheme
    // served from memory, the pages' language, and whether a WebDriver session
    // may drive it.
    Posse<WebKitWebContext> criar_contexto_web() {
        // Stored data and cache go in folders named by identificador, under the user's data folder
        // and cache folder.
        std::string dados = std::string(g_get_user_data_dir()) + "/" + contexto_.identificador;
        std::string cache = std::string(g_get_user_cache_dir()) + "/" + contexto_.identificador;
        Posse<WebKitWebsiteDataManager> gerente(webkit_website_data_manager_new(
            "base-data-directory", dados.c_str(), "base-cache-directory", cache.c_str(), nullptr));
        Posse<WebKitWebContext> contexto_web(
            webkit_web_context_new_with_website_data_manager(gerente.get()));
        // Automation is allowed only when an Automacao was given. The session's start signal then
        // fills in the browser info.
        if (automacao_) {
            webkit_web_context_set_automation_allowed(contexto_web.get(), TRUE);
            g_signal_connect(contexto_web.get(), "automation-started",
                             G_CALLBACK(&AplicativoGtk::automacao_iniciada), this);
        }
        std::string esquema(ESQUEMA);
        // Every request under the scheme goes to servir, with this object as its data.
        webkit_web_context_register_uri_scheme(contexto_web.get(), esquema.c_str(),
                                               &AplicativoGtk::servir, this, nullptr);
        WebKitSecurityManager* seguranca =
            webkit_web_context_get_security_manager(contexto_web.get());
        // The scheme is marked secure and CORS-enabled, so pages under it count as a secure origin
        // and can take part in CORS.
        webkit_security_manager_register_uri_scheme_as_secure(seguranca, esquema.c_str());
        webkit_security_manager_register_uri_scheme_as_cors_enabled(seguranca, esquema.c_str());
        // An empty idioma leaves WebKit's default languages in place.
        if (!contexto_.idioma.empty()) {
            const gchar* idiomas[] = {contexto_.idioma.c_str(), nullptr};
            webkit_web_context_set_preferred_languages(contexto_web.get(), idiomas);
        }
        return contexto_web;
    }

    // The bridge's message channel and the scripts placed in the pages: the
    // bridge, then a test's own.
    Posse<WebKitUserContentManager> criar_scripts_e_canal(const std::string& chave) {
        Posse<WebKitUserContentManager> conteudo(webkit_user_content_manager_new());
        std::string canal(NOME_CANAL);
        // Messages posted to the channel name arrive through the detailed signal
        // "script-message-received::" plus NOME_CANAL, handled in ao_receber.
        webkit_user_content_manager_register_script_message_handler(conteudo.get(), canal.c_str());
        g_signal_connect(conteudo.get(), ("script-message-received::" + canal).c_str(),
                         G_CALLBACK(&AplicativoGtk::ao_receber), this);
        adicionar_script(conteudo.get(), script_canal(chave));
        if (automacao_ && !automacao_->script_inicio.empty())
            adicionar_script(conteudo.get(), automacao_->script_inicio);
        return conteudo;
    }

    Posse<WebKitSettings> criar_ajustes() {
        Posse<WebKitSettings> ajustes(webkit_settings_new());
        webkit_settings_set_enable_developer_extras(ajustes.get(),
                                                    contexto_.ferramentas_desenvolvedor);
        // Script cannot open windows on its own; decidir and nova_janela also refuse new windows.
        webkit_settings_set_javascript_can_open_windows_automatically(ajustes.get(), FALSE);
        return ajustes;
    }

    // The web view, and what it lets the page do: navigate only within the
    // program's origin, open no window, get no permission, take no drop.
    void criar_vista(WebKitWebContext* contexto_web, WebKitUserContentManager* conteudo,
                     WebKitSettings* ajustes) {
        // is-controlled-by-automation, the web context and the content manager are construct-only
        // properties, so the view is built with g_object_new.
        web_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", contexto_web,
                                            "user-content-manager", conteudo, "settings", ajustes,
                                            "is-controlled-by-automation",
                                            automacao_ ? TRUE : FALSE, nullptr));
        g_signal_connect(web_, "decide-policy", G_CALLBACK(&AplicativoGtk::decidir), this);
        g_signal_connect(web_, "create", G_CALLBACK(&AplicativoGtk::nova_janela), this);
        g_signal_connect(web_, "permission-request", G_CALLBACK(&AplicativoGtk::negar), this);
        g_signal_connect(web_, "load-changed", G_CALLBACK(&AplicativoGtk::carregou), this);
        g_signal_connect(web_, "button-press-event", G_CALLBACK(&AplicativoGtk::pressionou), this);
        g_signal_connect(web_, "motion-notify-event", G_CALLBACK(&AplicativoGtk::moveu), this);
        // A driven window is closed by ending its session.
        if (automacao_)
            g_signal_connect(web_, "close", G_CALLBACK(&AplicativoGtk::vista_fechou), this);
        // No drop reaches the page, and a dropped file cannot become a navigation.
        gtk_drag_dest_unset(GTK_WIDGET(web_));
    }

    // The window as configured, holding the view.
    void criar_janela() {
        const ConfiguracaoJanela& cj = contexto_.janela;
        janela_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        GtkWindow* janela = GTK_WINDOW(janela_);
        gtk_window_set_title(janela, cj.titulo.c_str());
        gtk_window_set_decorated(janela, cj.decorada);
        gtk_window_set_resizable(janela, cj.redimensionavel);
        gtk_window_set_default_size(janela, cj.largura, cj.altura);
        // Minimum size hints are set only when either minimum is positive; the other one stays 0.
        if (cj.largura_minima > 0 || cj.altura_minima > 0) {
            GdkGeometry g{};
            g.min_width = cj.largura_minima;
            g.min_height = cj.altura_minima;
            gtk_window_set_geometry_hints(janela, nullptr, &g, GDK_HINT_MIN_SIZE);
        }
        // The window is centered when first shown only when asked; centralizar can center it later
        // on the work area.
        if (cj.centralizada) gtk_window_set_position(janela, GTK_WIN_POS_CENTER);
        definir_icone();
        gtk_container_add(GTK_CONTAINER(janela_), GTK_WIDGET(web_));
        // Destroying the window, by closing it or any other way, ends the main loop through
        // destruida.
        g_signal_connect(janela_, "destroy", G_CALLBACK(&AplicativoGtk::destruida), this);
    }

    void mostrar() {
        // Focus goes to the view so that keys reach the page at once.
        gtk_widget_show_all(janela_);
        gtk_widget_grab_focus(GTK_WIDGET(web_));
    }

    // The last single button press over the view. A move drag must start from a real press's
    // button, root position and time, and valido is cleared once a drag has used it.
    struct Clique {
        bool valido = false;
        guint botao = 0;
        double x_raiz = 0, y_raiz = 0;
        guint32 tempo = 0;
    };

    // A dialog answered from the given answers, later and on the main thread
    // like a shown one; false when dialogs are shown.
    bool responder_sem_mostrar(RespostaDialogo& resposta) {
        // Answers are taken in order, one per dialog. With none left, the dialog reports no paths,
        // as a cancel would. The reply is queued through no_principal and is never called inside
        // this call.
        if (!automacao_ || !automacao_->respostas_dialogos) return false;
        auto& respostas = *automacao_->respostas_dialogos;
        std::vector<std::string> caminhos;
        if (respostas.empty()) {
            std::fprintf(stderr, "dialog answered as cancelled: no answer left\n");
        } else {
            caminhos = std::move(respostas.front());
            respostas.erase(respostas.begin());
        }
        no_principal(
            [r = std::move(resposta), c = std::move(caminhos)]() mutable { r(std::move(c)); });
        return true;
    }

    static void automacao_iniciada(WebKitWebContext*, WebKitAutomationSession* sessao,
                                   gpointer dados) {
        auto* self = static_cast<AplicativoGtk*>(dados);
        unsigned maior = 0, menor = 0, revisao = 0;
        // The version text is read as up to three dotted numbers, and missing parts stay 0, so
        // "2.1" gives 2.1.0.
        std::sscanf(self->contexto_.versao.c_str(), "%u.%u.%u", &maior, &menor, &revisao);
        Posse<WebKitApplicationInfo, webkit_application_info_unref> info(
            webkit_application_info_new());
        webkit_application_info_set_name(info.get(), self->automacao_->nome_navegador.c_str());
        webkit_application_info_set_version(info.get(), maior, menor, revisao);
        webkit_automation_session_set_application_info(sessao, info.get());
        // The session asks for views through create-web-view, which vista_da_sessao answers.
        g_signal_connect(sessao, "create-web-view", G_CALLBACK(&AplicativoGtk::vista_da_sessao),
                         self);
    }

    // The session gets the one window, once: never a second one.
    static WebKitWebView* vista_da_sessao(WebKitAutomationSession*, gpointer dados) {
        auto* self = static_cast<AplicativoGtk*>(dados);
        if (self->vista_entregue_) return nullptr;
        self->vista_entregue_ = true;
        return self->web_;
    }

    static void vista_fechou(WebKitWebView*, gpointer dados) {
        auto* self = static_cast<AplicativoGtk*>(dados);
        // Closing the window ends the program through destruida. After destruction janela_ is
        // null, and this does nothing.
        if (self->janela_) self->fechar();
    }

    GdkMonitor* monitor() {
        GdkWindow* w = gtk_widget_get_window(janela_);
        // Null before the window is realized; callers then report no size or skip centering.
        if (!w) return nullptr;
        return gdk_display_get_monitor_at_window(gdk_window_get_display(w), w);
    }

    void definir_icone() {
        // With no PNG bytes, or bytes the loader rejects, the window keeps its default icon.
        if (contexto_.icone_png.empty()) return;
        Posse<GdkPixbufLoader> leitor(gdk_pixbuf_loader_new_with_type("png", nullptr));
        if (!leitor) return;
        bool ok = gdk_pixbuf_loader_write(
                      leitor.get(), reinterpret_cast<const guchar*>(contexto_.icone_png.data()),
                      contexto_.icone_png.size(), nullptr) &&
                  gdk_pixbuf_loader_close(leitor.get(), nullptr);
        // The loader keeps the picture; the window takes its own reference.
        GdkPixbuf* icone = ok ? gdk_pixbuf_loader_get_pixbuf(leitor.get()) : nullptr;
        if (icone) gtk_window_set_icon(GTK_WINDOW(janela_), icone);
    }

    void executar_script(const std::string& script) {
        if (!web_) return;
        // Runs the script with no result wanted and no callback; the length -1 means the text ends
        // at its NUL.
        webkit_web_view_evaluate_javascript(web_, script.c_str(), -1, nullptr, nullptr, nullptr,
                                            nullptr, nullptr);
    }

    std::optional<Borda> borda_do_evento(double x, double y) {
        // Edges resize only a resizable window without decorations, and not while it is maximized.
        // x and y are relative to the view.
        if (!contexto_.janela.redimensionavel || contexto_.janela.decorada) return std::nullopt;
        if (gtk_window_is_maximized(GTK_WINDOW(janela_))) return std::nullopt;
        GtkAllocation a;
        gtk_widget_get_allocation(GTK_WIDGET(web_), &a);
        return borda_em(x, y, a.width, a.height, MARGEM_REDIMENSIONAR);
    }

    // Answers each request under the scheme from contexto_.servir, looked up by its path. An error
    // becomes a not-found error carrying its text. Otherwise the answer is a 200 with the body,
    // its content type and, when given, its content security policy.
    static void servir(WebKitURISchemeRequest* pedido, gpointer dados) {
        auto* self = static_cast<AplicativoGtk*>(dados);
        const char* caminho = webkit_uri_scheme_request_get_path(pedido);
        // A request with no path is looked up as the empty path.
        auto r = self->contexto_.servir(caminho ? caminho : "");
        if (!r) {
            Posse<GError, g_error_free> erro(
                g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, r.error().c_str()));
            webkit_uri_scheme_request_finish_error(pedido, erro.get());
            return;
        }
        gsize tamanho = r->corpo.size();
        // g_bytes_new copies the body, so the response does not depend on r after return.
        Posse<GBytes, g_bytes_unref> bytes(g_bytes_new(r->corpo.data(), tamanho));
        Posse<GInputStream> fluxo(g_memory_input_stream_new_from_bytes(bytes.get()));
        Posse<WebKitURISchemeResponse> resposta(
            webkit_uri_scheme_response_new(fluxo.get(), tamanho));
        webkit_uri_scheme_response_set_status(resposta.get(), 200, "OK");
        webkit_uri_scheme_response_set_content_type(resposta.get(), r->tipo.c_str());
        // The response takes these headers over.
        SoupMessageHeaders* cabecalhos = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
        if (!r->politica.empty()) {
            soup_message_headers_append(cabecalhos, CABECALHO_POLITICA, r->politica.c_str());
        }
        webkit_uri_scheme_response_set_http_headers(resposta.get(), cabecalhos);
        webkit_uri_scheme_request_finish_with_response(pedido, resposta.get());
    }

    // Only string messages pass, and none once the view is gone. The channel gets each one with
    // the page's current URI, or an empty URI when there is none.
    static void ao_receber(WebKitUserContentManager*, WebKitJavascriptResult* resultado,
                           gpointer dados) {
        auto* self = static_cast<AplicativoGtk*>(dados);
        JSCValue* valor = webkit_javascript_result_get_js_value(resultado);
        if (!self->web_ || !jsc_value_is_string(valor)) return;
        // jsc_value_to_string returns a new string, which the holder frees.
        Posse<gchar, g_free> texto(jsc_value_to_string(valor));
        const gchar* uri = webkit_web_view_get_uri(self->web_);
        self->canal_->receber(uri ? uri : "", texto ? texto.get() : "");
    }

    // New-window requests are always refused. Navigations are allowed only to URIs that da_origem
    // places under ORIGEM. Other decisions, such as responses, go to WebKit's default by returning
    // FALSE.
    static gboolean decidir(WebKitWebView*, WebKitPolicyDecision* decisao,
                            WebKitPolicyDecisionType tipo, gpointer) {
        if (tipo == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
            webkit_policy_decision_ignore(decisao);
            return TRUE;
        }
        if (tipo != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
        WebKitNavigationAction* acao = webkit_navigation_policy_decision_get_navigation_action(
            WEBKIT_NAVIGATION_POLICY_DECISION(decisao));
        const gchar* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(acao));
        if (uri && da_origem(uri, ORIGEM)) {
            webkit_policy_decision_use(decisao);
        } else {
            webkit_policy_decision_ignore(decisao);
        }
        return TRUE;
    }

    static GtkWidget* nova_janela(WebKitWebView*, WebKitNavigationAction*, gpointer) {
        // Returning null refuses any web view the page asks to create.
        return nullptr;
    }

    static gboolean negar(WebKitWebView*, WebKitPermissionRequest* pedido, gpointer) {
        // Every permission request is denied and marked as handled.
        webkit_permission_request_deny(pedido);
        return TRUE;
    }

    static void carregou(WebKitWebView*, WebKitLoadEvent evento, gpointer dados) {
        // A committed load means a new document has replaced the old one, so the channel is told
        // that a new page has begun.
        if (evento == WEBKIT_LOAD_COMMITTED)
            static_cast<AplicativoGtk*>(dados)->canal_->nova_pagina();
    }

    static gboolean pressionou(GtkWidget*, GdkEventButton* e, gpointer dados) {
        auto* self = static_cast<AplicativoGtk*>(dados);
        // Double and triple presses are neither recorded nor used to resize; every single press is
        // recorded for iniciar_arrasto, whatever the button.
        if (e->type != GDK_BUTTON_PRESS) return FALSE;
        self->clique_ = Clique{true, e->button, e->x_root, e->y_root, e->time};
        if (e->button != GDK_BUTTON_PRIMARY) return FALSE;
        auto borda = self->borda_do_evento(e->x, e->y);
        if (!borda) return FALSE;
        // A primary press on an edge starts a resize, and returning TRUE keeps it from the page;
        // any other press goes on to the page.
        gtk_window_begin_resize_drag(GTK_WINDOW(self->janela_), na_gdk(*borda).borda_gdk,
                                     static_cast<gint>(e->button), static_cast<gint>(e->x_root),
                                     static_cast<gint>(e->y_root), e->time);
        return TRUE;
    }

    static gboolean moveu(GtkWidget* widget, GdkEventMotion* e, gpointer dados) {
        auto* self = static_cast<AplicativoGtk*>(dados);
        // Shows the resize cursor over an edge. na_borda_ makes the cursor clear only once on
        // leaving an edge, not on every move. The motion always goes on to the page.
        auto borda = self->borda_do_evento(e->x, e->y);
        GdkWindow* w = gtk_widget_get_window(widget);
        if (borda) {
            Posse<GdkCursor> c(
                gdk_cursor_new_from_name(gdk_window_get_display(w), na_gdk(*borda).cursor));
            gdk_window_set_cursor(w, c.get());
            self->na_borda_ = true;
        } else if (self->na_borda_) {
            // Back inside: the page sets its own cursor again on its next change.
            gdk_window_set_cursor(w, nullptr);
            self->na_borda_ = false;
        }
        return FALSE;
    }

    static void destruida(GtkWidget*, gpointer dados) {
        auto* self = static_cast<AplicativoGtk*>(dados);
        // Clearing the pointers makes later calls find no widget; quitting the loop lets executar
        // return.
        self->janela_ = nullptr;
        self->web_ = nullptr;
        gtk_main_quit();
    }

    Contexto contexto_;
    std::optional<Automacao> automacao_;
    // Set once the automation session has been given the view.
    bool vista_entregue_ = false;
    GtkWidget* janela_ = nullptr;
    WebKitWebView* web_ = nullptr;
    // Made in construir; the signal handlers use it.
    std::unique_ptr<Canal> canal_;
    AbridorGio abridor_;
    GanchoInicio gancho_;
    Clique clique_;
    // Whether the edge cursor is currently set on the view's window.
    bool na_borda_ = false;
    // The last size asked of definir_tamanho, in logical units. It stays 0 until then, and
    // centralizar uses the current size while it does.
    int pedido_largura_ = 0;
    int pedido_altura_ = 0;
};

// The reason given when GTK cannot open a display, naming the DISPLAY value that was tried.
std::string motivo_sem_tela() {
    const char* tela = std::getenv("DISPLAY");
    if (!tela || !*tela) return "cannot open display: DISPLAY is not set";
    return std::string("cannot open display ") + tela;
}

}  // namespace

tl::expected<std::unique_ptr<Aplicativo>, std::string> criar_aplicativo(
    Contexto contexto, std::optional<Automacao> automacao) {
    // Set before GTK starts, so that GTK uses the program name from the start.
    if (!contexto.programa.empty()) g_set_prgname(contexto.programa.c_str());
    // gtk_init_check returns false instead of ending the process when no display opens.
    if (!gtk_init_check(nullptr, nullptr)) return tl::unexpected(motivo_sem_tela());
    auto aplicativo = std::make_unique<AplicativoGtk>(std::move(contexto), std::move(automacao));
    if (auto r = aplicativo->construir(); !r) return tl::unexpected(r.error());
    return std::unique_ptr<Aplicativo>(std::move(aplicativo));
}

}  // namespace app::plataforma
