/*
 * Shows the desktop's native file chooser, modal over the window, for opening files, choosing a
 * folder, or saving. The answer callback is stored on the dialog object under a key. ao_responder
 * hands it the chosen local paths, or an empty list for any other response, then drops the dialog,
 * which frees the callback.
 */
#include "app/plataforma/gtk/dialogos_gtk.hpp"

#include <string>
#include <utility>
#include <vector>

#include "plataforma/gtk/posse.hpp"

namespace app::plataforma {
namespace {

constexpr const char* CHAVE_RESPOSTA = "tavrel-resposta";

void ao_responder(GtkNativeDialog* dialogo, gint resposta, gpointer) {
    std::vector<std::string> caminhos;
    // Any response other than accept, including closing the dialog, yields no paths.
    if (resposta == GTK_RESPONSE_ACCEPT) {
        GSList* lista = gtk_file_chooser_get_filenames(GTK_FILE_CHOOSER(dialogo));
        for (GSList* l = lista; l; l = l->next) {
            // Files the desktop cannot give as local paths are left out.
            if (l->data) caminhos.emplace_back(static_cast<const char*>(l->data));
        }
        g_slist_free_full(lista, g_free);
    }
    auto* r = static_cast<OperacoesJanela::RespostaDialogo*>(
        g_object_get_data(G_OBJECT(dialogo), CHAVE_RESPOSTA));
    if (r && *r) (*r)(std::move(caminhos));
    // Drops the reference from gtk_file_chooser_native_new; once it is the last, the destroy
    // function set in mostrar_dialogo frees the stored callback.
    g_object_unref(dialogo);
}

void aplicar_filtros(GtkFileChooser* seletor, const std::vector<FiltroArquivos>& filtros) {
    for (const auto& f : filtros) {
        GtkFileFilter* filtro = gtk_file_filter_new();
        gtk_file_filter_set_name(filtro, f.nome.c_str());
        for (const auto& ext : f.extensoes) {
            gtk_file_filter_add_pattern(filtro, ("*." + ext).c_str());
        }
        gtk_file_chooser_add_filter(seletor, filtro);
    }
}

}  // namespace

void mostrar_dialogo(GtkWindow* janela, TipoDialogo tipo, const OpcoesDialogo& opcoes,
                     OperacoesJanela::RespostaDialogo resposta) {
    // Saving takes precedence over pasta, so a folder is chosen only when opening.
    GtkFileChooserAction acao = tipo == TipoDialogo::salvar ? GTK_FILE_CHOOSER_ACTION_SAVE
                                : opcoes.pasta              ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER
                                                            : GTK_FILE_CHOOSER_ACTION_OPEN;
    GtkFileChooserNative* dialogo = gtk_file_chooser_native_new(
        opcoes.titulo ? opcoes.titulo->c_str() : nullptr, janela, acao, nullptr, nullptr);
    GtkFileChooser* seletor = GTK_FILE_CHOOSER(dialogo);
    gtk_file_chooser_set_local_only(seletor, TRUE);
    if (tipo == TipoDialogo::abrir) {
        gtk_file_chooser_set_select_multiple(seletor, opcoes.multiplos);
    } else {
        gtk_file_chooser_set_do_overwrite_confirmation(seletor, TRUE);
    }
    // Folder choosing gets no filters.
    if (!opcoes.pasta) aplicar_filtros(seletor, opcoes.filtros);
    if (opcoes.caminho_padrao && !opcoes.caminho_padrao->empty()) {
        const std::string& padrao = *opcoes.caminho_padrao;
        // For saving, the default path is split into folder and name. The folder is used only for
        // an absolute path, so "report.txt" fills in just the name.
        if (tipo == TipoDialogo::salvar) {
            Posse<gchar, g_free> pasta(g_path_get_dirname(padrao.c_str()));
            Posse<gchar, g_free> nome(g_path_get_basename(padrao.c_str()));
            if (g_path_is_absolute(padrao.c_str()))
                gtk_file_chooser_set_current_folder(seletor, pasta.get());
            gtk_file_chooser_set_current_name(seletor, nome.get());
        } else if (g_file_test(padrao.c_str(), G_FILE_TEST_IS_DIR)) {
            gtk_file_chooser_set_current_folder(seletor, padrao.c_str());
        }
    }
    // The dialog owns this heap copy of the callback, and its destroy function deletes it when the
    // dialog is finalized.
    g_object_set_data_full(
        G_OBJECT(dialogo), CHAVE_RESPOSTA,
        new OperacoesJanela::RespostaDialogo(std::move(resposta)),
        [](gpointer p) { delete static_cast<OperacoesJanela::RespostaDialogo*>(p); });
    g_signal_connect(dialogo, "response", G_CALLBACK(ao_responder), nullptr);
    gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialogo), TRUE);
    gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialogo));
}

}  // namespace app::plataforma
