"""Where the game's buttons are on a picture of a given size, as the game lays them out.

The menus place each widget by an anchor in the visible frame plus an offset in design units
(a 9 x 16 frame fitted whole into the picture: src/ui/menu_layout.*); the trip's HUD and its
panels sit at fixed places in the menu camera's view (5 units from the middle to the top, 5.6
on the tall phones' proportions, src/ui/menu_camera.cpp), their pivots' x spread by the
picture's proportions against the 3:4 they were drawn for (src/ui/menu_position_component.h).
The rows below copy the screens' tables (src/screens/sub_main.cpp, sub_map.cpp, sub_pause.cpp,
sub_game_over.cpp) and the HUD's builders (src/run/hud_templates.cpp,
src/progression/templates.cpp).

Points are in the picture's pixels from its bottom-left corner, as the game reads touches.
"""
DESIGN_WIDTH = 9.0
DESIGN_HEIGHT = 16.0
DESIGN_ASPECT = 0.7496617
TALL_VIEW = 5.6
VIEW = 5.0

# Menu widgets: (anchor x, anchor y, offset x, offset y) in the visible frame / design units.
MENU = {
    "camp.map": (1.0, 0.0, -2.55, 1.55),
    "map.short": (0.5, 0.5, 0.0, 4.3),
    "map.camp": (0.5, 0.0, -2.2, 1.6),
    "pause.continue": (0.5, 0.5, 0.0, 1.0),
    "game_over.menu": (0.5, 0.0, 0.0, 2.6),
}

# HUD buttons: (pivot x, pivot y, child x, child y) in view units; the pivot's x is spread.
HUD = {
    "hud.weapon_toggle": (2.85, -4.3, 0.0, 0.0),
    "hud.pause": (3.35, 4.5, 0.0, 0.0),
    "panel.machine_gun": (0.0, -2.9, -1.98, 0.15),
    "panel.shotgun": (0.0, -2.9, -0.66, 0.15),
    "panel.pistol": (0.0, -2.9, 0.66, 0.15),
    "panel.cancel": (0.0, -2.9, 0.0, -0.95),
    "decision.yes": (0.0, -1.3, -1.4, 0.0),
    "decision.no": (0.0, -1.3, 1.4, 0.0),
}
# A gun's cell on the weapon panel (green while the panel takes a choice), in view units.
PANEL_CELL = (1.2, 1.3)
# The decision's buttons are 2.6 x 1.0 view units.
DECISION_BUTTON = (2.6, 1.0)


def view_half_height(width, height):
    aspect = width / height
    return TALL_VIEW if 0.46 <= aspect <= 0.5 else VIEW


def point(name, width, height):
    """The middle of button `name` on a width x height picture, from its bottom-left corner."""
    if name in MENU:
        ax, ay, dx, dy = MENU[name]
        unit = min(width / DESIGN_WIDTH, height / DESIGN_HEIGHT)
        return ax * width + dx * unit, ay * height + dy * unit
    px, py, cx, cy = HUD[name]
    scale = height / (2.0 * view_half_height(width, height))
    spread = (width / height) / DESIGN_ASPECT
    return width / 2.0 + (px * spread + cx) * scale, height / 2.0 + (py + cy) * scale


def box(middle, size, width, height):
    """A HUD rectangle (middle and size in view units) as (x0, y0, x1, y1) from the top-left."""
    scale = height / (2.0 * view_half_height(width, height))
    x = width / 2.0 + middle[0] * scale
    y = height / 2.0 - middle[1] * scale
    return x - size[0] * scale / 2, y - size[1] * scale / 2, x + size[0] * scale / 2, y + size[1] * scale / 2


def button_box(name, size, width, height):
    """The rectangle (x0, y0, x1, y1 from the top-left) of a HUD button `size` view units big."""
    x, y = point(name, width, height)
    scale = height / (2.0 * view_half_height(width, height))
    y = height - y
    return x - size[0] * scale / 2, y - size[1] * scale / 2, x + size[0] * scale / 2, y + size[1] * scale / 2
