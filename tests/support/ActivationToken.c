// SPDX-License-Identifier: GPL-3.0-or-later
// Asks the Wayland compositor for an activation token, as a launcher does for the program it
// starts, and prints it: the tests hand it to a later start as a desktop would.
#include "xdg-activation-v1-client-protocol.h"

#include <stdio.h>
#include <string.h>
#include <wayland-client.h>

static struct xdg_activation_v1* Activation;
static char Token[256];

static void Global(void* Data, struct wl_registry* Registry, uint32_t Name, const char* Interface,
                   uint32_t Version) {
    (void)Data;
    (void)Version;
    if (strcmp(Interface, xdg_activation_v1_interface.name) == 0)
        Activation = wl_registry_bind(Registry, Name, &xdg_activation_v1_interface, 1);
}

static void GlobalRemove(void* Data, struct wl_registry* Registry, uint32_t Name) {
    (void)Data;
    (void)Registry;
    (void)Name;
}

static const struct wl_registry_listener RegistryListener = {Global, GlobalRemove};

static void Done(void* Data, struct xdg_activation_token_v1* Made, const char* Given) {
    (void)Data;
    (void)Made;
    snprintf(Token, sizeof Token, "%s", Given);
}

static const struct xdg_activation_token_v1_listener TokenListener = {Done};

int main(void) {
    struct wl_display* Display = wl_display_connect(NULL);
    if (Display == NULL) {
        fprintf(stderr, "no Wayland display\n");
        return 1;
    }
    struct wl_registry* Registry = wl_display_get_registry(Display);
    wl_registry_add_listener(Registry, &RegistryListener, NULL);
    wl_display_roundtrip(Display);
    if (Activation == NULL) {
        fprintf(stderr, "the compositor makes no activation tokens\n");
        return 1;
    }
    struct xdg_activation_token_v1* Asked = xdg_activation_v1_get_activation_token(Activation);
    xdg_activation_token_v1_add_listener(Asked, &TokenListener, NULL);
    xdg_activation_token_v1_set_app_id(Asked, "org.vintrel.Vintrel");
    xdg_activation_token_v1_commit(Asked);
    while (Token[0] == '\0' && wl_display_dispatch(Display) != -1)
        ;
    if (Token[0] == '\0')
        return 1;
    printf("%s\n", Token);
    wl_display_disconnect(Display);
    return 0;
}
