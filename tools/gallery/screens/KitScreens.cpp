/*
 * Lays the widgets of the UI kit out side by side, in front of a seaside picture, to judge their
 * look in one glance. Each screen boots an empty game, puts the scenery into the world and then
 * adds one YAML description to the UI. In it `use` names a prefab, `with` hands it values and
 * `edit` reaches into one of its named parts. The texts are raw strings, so quotes need no
 * escaping, but their indentation is part of the YAML and mustn't be shifted along with the C++
 * code.
 */
#include "gallery/GalleryScreen.h"

namespace VeskGame {
namespace {

void BootAtTheSeaside(Harness& game) {
    // Boots without the menu, so that nothing but the scenery and the widgets is in the picture.
    game.BootEmpty();
    game.AddToWorld(R"(
children:
  - {at: [0, 0, 9], Sprite: {image: Skin/Skin_BG/40300001}}
  - {use: Scenery/Sea}
)");
}

}  // namespace

GALLERY_SCREEN(KitButtons) {
    BootAtTheSeaside(game);
    // Numbers such as "1,240" are quoted because a comma would otherwise end the value inside the
    // braces. "Not yet" shows the look of a button that can't be pressed. The badge is a child of
    // the bulb button and so moves with it, while the rays and the chest merely share the position
    // [340, -270] and must be moved together. The menu buttons carry no positions, since their
    // Grid places them.
    game.AddUi(R"(
children:
  - {use: UI/WindowHeader, edit: {Title: {Label: {text: Buttons}}}}
  - {at: [-350, 700], use: UI/Pill, with: {text: "1,240"}}
  - {at: [-20, 700], use: UI/Pill, with: {icon: Item/20000002, text: 57/540, width: 300}}
  - {at: [330, 700], use: UI/Bar, with: {track: dark, size: [340, 48], value: 0.7}}
  - {at: [0, 520], use: UI/IconTextButton, with: {text: Play, size: [900, 190], textSize: 84}}
  - {at: [-260, 320], use: UI/Button, with: {text: Next}}
  - {at: [260, 320], use: UI/Button, with: {text: Not yet}, Button: {interactable: false}}
  - {at: [-200, 140], use: UI/AdButton, with: {text: Lucky spin}}
  - {at: [320, 140], use: UI/PriceButton, with: {text: "1,500"}}
  - {at: [-440, -30], use: UI/IconButton, with: {icon: Icon/gear, size: [110, 110]}}
  - {at: [-290, -30], use: UI/IconButton, with: {icon: Icon/again}}
  - {at: [-130, -30], use: UI/IconButton, with: {icon: Icon/gift, colour: cream}}
  - at: [40, -30]
    use: UI/IconButton
    with: {icon: Icon/bulb, colour: sun, size: [148, 154]}
    children: [{use: UI/Badge, with: {text: 3}}]
  - {at: [330, -30], use: UI/Spinner}
  - {at: [-150, -260], use: UI/Bubble, with: {text: "Drag me onto the stone!"}}
  - {at: [340, -270], use: UI/Rays, with: {size: [460, 460], colour: white}}
  - {at: [340, -270], size: [200, 200], Sprite: {image: Icon/chest_open}}
  - at: [0, -600]
    Grid: {cell: [205, 200]}
    children:
      - {use: UI/MenuButton, with: {text: Levels}}
      - {use: UI/MenuButton, with: {text: Rooms, icon: Icon/home, colour: coral}}
      - {use: UI/MenuButton, with: {text: Skins, icon: Icon/shirt, colour: grape}}
      - {use: UI/MenuButton, with: {text: Shop, icon: Icon/bag, colour: sun}}
      - {use: UI/MenuButton, with: {text: Ranking, icon: Icon/cup, colour: mint}}
)");
}

GALLERY_SCREEN(KitControls) {
    BootAtTheSeaside(game);
    // `under: Card` hangs a child below the card's part of that name, and the tiles go below the
    // list's Grid in the same way. Four tiles in three columns need two rows of 270, which is 540
    // against a view of 520, so the list has a little to scroll. The well comes last but is marked
    // `behind`; it repeats the list's position and size, and the two have to be changed together.
    // The bar's 0.65 and its text 13/20 are given separately and only agree because both are
    // written so.
    game.AddUi(R"(
use: UI/Card
with: {height: 1560}
edit: {Title: {Label: {text: Controls}}}
children:
  - {under: Card, at: [-290, 600], use: UI/Switch, with: {value: true}}
  - {under: Card, at: [-80, 600], use: UI/Switch}
  - {under: Card, at: [220, 600], use: UI/Popup, with: {items: [English, Deutsch], size: [350, 116]}}
  - {under: Card, at: [-200, 470], use: UI/CheckBox, with: {text: Sound, value: true, width: 390}}
  - {under: Card, at: [200, 470], use: UI/CheckBox, with: {text: Music, width: 390}}
  - {under: Card, at: [-200, 360], use: UI/Radio, with: {text: Easy, value: true, width: 390}}
  - {under: Card, at: [200, 360], use: UI/Radio, with: {text: Hard, width: 390}}
  - {under: Card, at: [0, 230], use: UI/Input, with: {text: Wobbly, size: [780, 110]}}
  - {under: Card, at: [0, 100], use: UI/Slider, with: {value: 0.4, width: 780}}
  - {under: Card, at: [0, 0], use: UI/Bar, with: {value: 0.65, text: 13/20, size: [780, 52]}}
  - {under: Card, at: [-190, -122], use: UI/Tab, with: {text: Prizes, value: true}}
  - {under: Card, at: [120, -122], use: UI/Tab, with: {text: Friends}}
  - under: Card
    at: [0, -440]
    use: UI/ScrollList
    with: {size: [780, 520], cell: [250, 270], columns: 3}
    children:
      - {under: Grid, size: [230, 250], Sprite: {image: Ui/row}, children: [{Sprite: {image: Item/20000001}}]}
      - {under: Grid, size: [230, 250], Sprite: {image: Ui/tile_sun}, children: [{Sprite: {image: Icon/crown}}]}
      - {under: Grid, size: [230, 250], Sprite: {image: Ui/tile_stone}, children: [{Sprite: {image: Icon/lock}}]}
      - {under: Grid, size: [230, 250], Sprite: {image: Ui/tile_sky}, children: [{Sprite: {image: Icon/charm}}]}
  - {under: Card, behind: true, at: [0, -440], size: [780, 520], Sprite: {image: Ui/well}}
)");
}

GALLERY_SCREEN(KitScripts) {
    BootAtTheSeaside(game);
    // Puts Latin, Cyrillic, Japanese, Chinese, Korean and Thai texts into labels and buttons of
    // fixed size, to show missing glyphs, poor line breaks and overflow. The twelve children fill
    // two columns, each label with a button beside it, in six rows of 180. That makes 1080 and
    // fits the card's height of 1300. The texts are deliberately not taken from the language
    // tables, so `language=` doesn't change them.
    game.AddUi(R"(
use: UI/Card
with: {height: 1300}
edit: {Title: {Label: {text: Уровень пройден}}}
children:
  - {at: [0, 760], use: UI/Confetti}
  - under: Card
    at: [0, -20]
    Grid: {cell: [410, 180], columns: 2}
    children:
      - {size: [390, 120], Label: {text: Stack the monsters and keep them still.}}
      - {use: UI/Button, with: {text: Weiterspielen, size: [380, 140]}}
      - {size: [390, 120], Label: {text: Xếp chồng các quái vật lên nhau.}}
      - {use: UI/Button, with: {text: Tiếp tục, colour: sky, size: [380, 140]}}
      - {size: [390, 120], Label: {text: Сложи монстров в башню.}}
      - {use: UI/Button, with: {text: Дальше, colour: sun, size: [380, 140]}}
      - {size: [390, 120], Label: {text: モンスターを積み上げよう。}}
      - {use: UI/Button, with: {text: 下一关, colour: coral, size: [380, 140]}}
      - {size: [390, 120], Label: {text: 몬스터를 높이 쌓아 보세요.}}
      - {use: UI/Button, with: {text: 다음, colour: grape, size: [380, 140]}}
      - {size: [390, 120], Label: {text: วางมอนสเตอร์ซ้อนกันให้นิ่ง}}
      - {use: UI/Button, with: {text: เล่นต่อ, colour: mint, size: [380, 140]}}
)");
}

}  // namespace VeskGame
