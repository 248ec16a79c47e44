/*
 * Maps a view layer to its name and to its sorting layer. The switches have no default case, so a
 * compiler that warns about unhandled enumerators can point out a newly added layer; a value
 * outside the enum falls back to Menu.
 */
#include "framework/views/ui_layer.h"

namespace Korvane {

std::string_view UILayerName(EUILayer layer) {
    switch (layer) {
        case EUILayer::Background:
            return "Background";
        case EUILayer::Menu:
            return "Menu";
        case EUILayer::Popup:
            return "Popup";
        case EUILayer::AlwaysOnTop:
            return "AlwaysOnTop";
    }
    return "Menu";
}

engine::SortingLayer SortingLayerOf(EUILayer layer) {
    switch (layer) {
        case EUILayer::Background:
            return engine::SortingLayer::UIBackground;
        case EUILayer::Menu:
            return engine::SortingLayer::UIMenu;
        case EUILayer::Popup:
            return engine::SortingLayer::UIPopup;
        case EUILayer::AlwaysOnTop:
            return engine::SortingLayer::UIAlwaysOnTop;
    }
    return engine::SortingLayer::UIMenu;
}

}  // namespace Korvane
