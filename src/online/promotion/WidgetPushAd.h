#pragma once

#include <string>

#include "core/ui/WidgetBase.h"
#include "runtime/graphics/GifPlayer.h"

namespace VeskGame {

/// A banner that plays the promotion of its place, and stays hidden until that image has been fetched.
class WidgetPushAd : public WidgetBase {
public:
    void Fields(FieldList& fields) override;
    void OnCreate() override;
    void OnBegin() override;
    void OnActivate() override { Refresh(); }
    void Refresh() override;

private:
    void RefreshAdId();
    void RefreshGif();
    void OnBtnAdClick();

    Ref<Object> goBtnAd;
    Ref<Texture> textureAd;
    int Place = 0;
    /// Empty when no promotion is meant for this place.
    std::string AdId;
    Ref<VeskGame::GifPlayer> GifPlayer;
};

}  // namespace VeskGame
