# The layers, from the bottom. A library may link and include only layers
# below its own (and its own folder); convert and online are peers that do not
# know each other. Everything below ui is logic: tested without a display, so
# it never links Widgets.
set(AMBRELL_LAYER_RANK_platform 0)
set(AMBRELL_LAYER_RANK_core 1)
set(AMBRELL_LAYER_RANK_convert 2)
set(AMBRELL_LAYER_RANK_online 2)
set(AMBRELL_LAYER_RANK_ui 3)
set(AMBRELL_LAYER_RANK_app 4)
set(AMBRELL_LAYERS platform core convert online ui app)
