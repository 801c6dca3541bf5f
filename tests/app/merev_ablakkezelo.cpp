// Test helper: a window manager that leaves the program's own requests
// undone, as some do while and after their user moves a window. It maps
// every window as it comes, takes the place and size a window asks for
// before it is mapped, and from then on refuses every move, resize and
// restack the window's program asks for, without the synthetic
// ConfigureNotify that the ICCCM asks a window manager to send then. What a
// pager asks for (_NET_MOVERESIZE_WINDOW: the user's move) it carries out
// and tells the window by a synthetic ConfigureNotify, as a window manager
// does. It draws no frames.
//
// Runs on $DISPLAY until the server goes; exits 1 when another window
// manager has the screen.
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* nev)
{
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(nev)), nev), nullptr);
    const xcb_atom_t a = r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

void ablakLista(xcb_connection_t* c, xcb_window_t gyoker, xcb_atom_t nev, const std::vector<xcb_window_t>& v)
{
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, gyoker, nev, XCB_ATOM_WINDOW, 32, static_cast<uint32_t>(v.size()),
                        v.data());
}

// The window's place and size told to it, as a window manager tells a
// move of its own.
void bejelentes(xcb_connection_t* c, xcb_window_t w)
{
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
    if (!g)
        return;
    xcb_configure_notify_event_t e{};
    e.response_type = XCB_CONFIGURE_NOTIFY;
    e.event = w;
    e.window = w;
    e.x = g->x;
    e.y = g->y;
    e.width = g->width;
    e.height = g->height;
    std::free(g);
    char puffer[32] = {};
    std::memcpy(puffer, &e, sizeof e);
    xcb_send_event(c, 0, w, XCB_EVENT_MASK_STRUCTURE_NOTIFY, puffer);
}

}  // namespace

int main()
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return 1;
    const xcb_screen_t* kepernyo = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t gyoker = kepernyo->root;
    const uint32_t maszk[] = {XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
    if (xcb_generic_error_t* hiba =
            xcb_request_check(c, xcb_change_window_attributes_checked(c, gyoker, XCB_CW_EVENT_MASK, maszk))) {
        std::free(hiba);
        return 1;
    }
    // Its name, where the desktop standard looks for it.
    const xcb_window_t jel = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, jel, gyoker, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t ellenorzes = atom(c, "_NET_SUPPORTING_WM_CHECK");
    for (xcb_window_t w : {gyoker, jel})
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, ellenorzes, XCB_ATOM_WINDOW, 32, 1, &jel);
    const char nev[] = "Merev";
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, jel, atom(c, "_NET_WM_NAME"), atom(c, "UTF8_STRING"), 8,
                        sizeof nev - 1, nev);
    const xcb_atom_t lista = atom(c, "_NET_CLIENT_LIST");
    const xcb_atom_t mozgatas = atom(c, "_NET_MOVERESIZE_WINDOW");
    const xcb_atom_t tamogatott[] = {ellenorzes, lista, mozgatas};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, gyoker, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 32, 3,
                        tamogatott);
    xcb_flush(c);

    std::vector<xcb_window_t> ablakok;
    while (xcb_generic_event_t* e = xcb_wait_for_event(c)) {
        switch (e->response_type & 0x7f) {
        case XCB_MAP_REQUEST: {
            const xcb_window_t w = reinterpret_cast<xcb_map_request_event_t*>(e)->window;
            xcb_map_window(c, w);
            if (std::find(ablakok.begin(), ablakok.end(), w) == ablakok.end())
                ablakok.push_back(w);
            ablakLista(c, gyoker, lista, ablakok);
            break;
        }
        case XCB_CONFIGURE_REQUEST: {
            // Before it is mapped a window takes what it asks for; a mapped
            // one keeps its place, size and order.
            const auto* r = reinterpret_cast<xcb_configure_request_event_t*>(e);
            if (std::find(ablakok.begin(), ablakok.end(), r->window) != ablakok.end())
                break;
            std::vector<uint32_t> ertekek;
            uint16_t m = 0;
            const auto ha = [&](uint16_t bit, int32_t ertek) {
                if (r->value_mask & bit) {
                    m |= bit;
                    ertekek.push_back(static_cast<uint32_t>(ertek));
                }
            };
            ha(XCB_CONFIG_WINDOW_X, r->x);
            ha(XCB_CONFIG_WINDOW_Y, r->y);
            ha(XCB_CONFIG_WINDOW_WIDTH, r->width);
            ha(XCB_CONFIG_WINDOW_HEIGHT, r->height);
            xcb_configure_window(c, r->window, m, ertekek.data());
            break;
        }
        case XCB_CLIENT_MESSAGE: {
            const auto* m = reinterpret_cast<xcb_client_message_event_t*>(e);
            if (m->type != mozgatas)
                break;
            // Flags: bits 8-11 which of x, y, width and height are given.
            const uint32_t* d = m->data.data32;
            std::vector<uint32_t> ertekek;
            uint16_t maszkja = 0;
            const uint16_t bitek[] = {XCB_CONFIG_WINDOW_X, XCB_CONFIG_WINDOW_Y, XCB_CONFIG_WINDOW_WIDTH,
                                      XCB_CONFIG_WINDOW_HEIGHT};
            for (int i = 0; i < 4; ++i)
                if (d[0] & (1u << (8 + i))) {
                    maszkja |= bitek[i];
                    ertekek.push_back(d[1 + i]);
                }
            xcb_configure_window(c, m->window, maszkja, ertekek.data());
            bejelentes(c, m->window);
            break;
        }
        case XCB_UNMAP_NOTIFY:
        case XCB_DESTROY_NOTIFY: {
            const xcb_window_t w = (e->response_type & 0x7f) == XCB_UNMAP_NOTIFY
                                       ? reinterpret_cast<xcb_unmap_notify_event_t*>(e)->window
                                       : reinterpret_cast<xcb_destroy_notify_event_t*>(e)->window;
            std::erase(ablakok, w);
            ablakLista(c, gyoker, lista, ablakok);
            break;
        }
        default:
            break;
        }
        std::free(e);
        xcb_flush(c);
    }
    return 0;
}
