// Bench only, never shipped: the bare WebKitGTK window the program's start-up
// is measured against. One undecorated window of the program's size, centred,
// holding a web view that loads the address it is given (the program's own
// built page, served over loopback HTTP) or, without one, paints a blank page;
// it ends when killed or closed.
//
// usage: janela_nua [address]
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);
    GtkWidget* janela = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(janela), "janela nua");
    gtk_window_set_decorated(GTK_WINDOW(janela), FALSE);
    gtk_window_set_default_size(GTK_WINDOW(janela), 1280, 800);
    gtk_window_set_position(GTK_WINDOW(janela), GTK_WIN_POS_CENTER);
    GtkWidget* web = webkit_web_view_new();
    gtk_container_add(GTK_CONTAINER(janela), web);
    g_signal_connect(janela, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    if (argc > 1) {
        webkit_web_view_load_uri(WEBKIT_WEB_VIEW(web), argv[1]);
    } else {
        webkit_web_view_load_html(WEBKIT_WEB_VIEW(web), "<!doctype html><html><body></body></html>",
                                  "about:blank");
    }
    gtk_widget_show_all(janela);
    gtk_main();
    return 0;
}
