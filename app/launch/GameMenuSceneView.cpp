/*
 * Holds the whole menu layout inside the program as JSON, for use when the packaged view is absent
 * or can't be parsed. GameMenuScene::Build walks its roots in order: the canvas, the event system,
 * the DesignModel that supplies the entry flags, and last the menu that needs them. Names tie it
 * to the code: component types and field names must match those GameMenu registers, paths such as
 * "Services/btnShare" are relative to the menu's object, caption keys must be ids of the menu's
 * language table, and the handler name must be one that Build registers.
 */
#include "app/launch/GameMenuScene.h"

namespace GameFrame {

// Keep equal to assets/Resources/Views/SampleScene.prefab (a test compares them).
// Written by tools/app/make_menu_lang.py.
std::string_view GameMenuScene::EmbeddedView() {
    // A raw string that ends at the first )view". The game entries are 160 high and 200 apart (y
    // 500, 300, 100, -100, -300), which leaves gaps of 40. The service buttons share the width by
    // anchors: each takes 0.17 of it, with 0.03 between and 0.015 at the edges, so a row 1080 wide
    // has buttons of 183.6 and gaps of 32.4. DwPuzzleSingle carries the GameName "DwPuzzle", so
    // both entries name the same game. Each "text" value is simplified Chinese, with a UILangText
    // key beside it where the caption is translated. The close button's "onClick" leads to
    // CloseAddiction.
    return R"view({
  "name": "SampleScene",
  "roots": [
    { "name": "UICanvas",
      "components": [ { "type": "Canvas", "fields": { "sortingOrder": 0 } }, { "type": "GraphicRaycaster" } ] },
    { "name": "EventSystem", "components": [ { "type": "EventSystem" } ] },
    { "name": "DesignModel", "components": [ { "type": "DesignModel" } ] },
    { "name": "GameMenu",
      "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
      "components": [
        { "type": "GameMenu", "fields": {
            "antiAddiction": "AntiAddiction",
            "btnShare": "Services/btnShare", "btnFeedBack": "Services/btnFeedBack", "btnPivacy": "Services/btnPivacy",
            "btnUserDeal": "Services/btnUserDeal", "btnArticle": "Services/btnArticle",
            "DwPuzzle": { "Item": "Games/DwPuzzle", "name_ch": "水排序" },
            "Proj_pemto": { "Item": "Games/Proj_pemto", "name_ch": "合成球" },
            "Proj_Brov3D": { "Item": "Games/Proj_Brov3D", "name_ch": "三消方块" },
            "Proj_Gearloft": { "Item": "Games/Proj_Gearloft", "name_ch": "汽车工厂" },
            "DwPuzzleSingle": { "Item": "Games/DwPuzzleSingle", "name_ch": "水排序" } } } ],
      "children": [
        { "name": "Background",
          "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
          "components": [ { "type": "Image", "fields": { "color": "#2B2F4A", "raycastTarget": false } } ] },
        { "name": "Games",
          "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
          "children": [
            { "name": "DwPuzzle", "rect": { "sizeDelta": [600, 160], "anchoredPosition": [0, 500] },
              "components": [ { "type": "Image", "fields": { "color": "#4FA3E0" } },
                              { "type": "Button", "fields": { "targetGraphic": "." } },
                              { "type": "BtnGoGame", "fields": { "GameName": "DwPuzzle" } } ],
              "children": [ { "name": "Text", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
                              "components": [ { "type": "Text", "fields": { "text": "水排序", "fontSize": 48, "alignment": "MiddleCenter" } },
                                              { "type": "GameFrame.UILangText", "fields": { "key": "GameName.DwPuzzle" } } ] } ] },
            { "name": "Proj_pemto", "rect": { "sizeDelta": [600, 160], "anchoredPosition": [0, 300] },
              "components": [ { "type": "Image", "fields": { "color": "#E07A4F" } },
                              { "type": "Button", "fields": { "targetGraphic": "." } },
                              { "type": "BtnGoGame", "fields": { "GameName": "Proj_pemto" } } ],
              "children": [ { "name": "Text", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
                              "components": [ { "type": "Text", "fields": { "text": "合成球", "fontSize": 48, "alignment": "MiddleCenter" } },
                                              { "type": "GameFrame.UILangText", "fields": { "key": "GameName.Proj_pemto" } } ] } ] },
            { "name": "Proj_Brov3D", "rect": { "sizeDelta": [600, 160], "anchoredPosition": [0, 100] },
              "components": [ { "type": "Image", "fields": { "color": "#7BC67B" } },
                              { "type": "Button", "fields": { "targetGraphic": "." } },
                              { "type": "BtnGoGame", "fields": { "GameName": "Proj_Brov3D" } } ],
              "children": [ { "name": "Text", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
                              "components": [ { "type": "Text", "fields": { "text": "三消方块", "fontSize": 48, "alignment": "MiddleCenter" } },
                                              { "type": "GameFrame.UILangText", "fields": { "key": "GameName.Proj_Brov3D" } } ] } ] },
            { "name": "Proj_Gearloft", "rect": { "sizeDelta": [600, 160], "anchoredPosition": [0, -100] },
              "components": [ { "type": "Image", "fields": { "color": "#C6A84F" } },
                              { "type": "Button", "fields": { "targetGraphic": "." } },
                              { "type": "BtnGoGame", "fields": { "GameName": "Proj_Gearloft" } } ],
              "children": [ { "name": "Text", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
                              "components": [ { "type": "Text", "fields": { "text": "汽车工厂", "fontSize": 48, "alignment": "MiddleCenter" } },
                                              { "type": "GameFrame.UILangText", "fields": { "key": "GameName.Proj_Gearloft" } } ] } ] },
            { "name": "DwPuzzleSingle", "rect": { "sizeDelta": [600, 160], "anchoredPosition": [0, -300] },
              "components": [ { "type": "Image", "fields": { "color": "#4FA3E0" } },
                              { "type": "Button", "fields": { "targetGraphic": "." } },
                              { "type": "BtnGoGame", "fields": { "GameName": "DwPuzzle" } } ],
              "children": [ { "name": "Text", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
                              "components": [ { "type": "Text", "fields": { "text": "开始游戏", "fontSize": 48, "alignment": "MiddleCenter" } },
                                              { "type": "GameFrame.UILangText", "fields": { "key": "GameMenu.Start" } } ] } ] }
          ] },
        { "name": "Services",
          "rect": { "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 200] },
          "children": [
            { "name": "btnShare", "rect": { "anchorMin": [0.015, 0.5], "anchorMax": [0.185, 0.5], "sizeDelta": [0, 90] },
              "components": [ { "type": "Image", "fields": { "color": "#46507A" } }, { "type": "Button", "fields": { "targetGraphic": "." } } ],
              "children": [ { "name": "Text", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-12, -8] },
                              "components": [ { "type": "Text", "fields": { "text": "分享", "fontSize": 28, "alignment": "MiddleCenter",
                                                                            "horizontalOverflow": "Overflow",
                                                                            "resizeTextForBestFit": true, "resizeTextMinSize": 14, "resizeTextMaxSize": 28 } },
                                              { "type": "GameFrame.UILangText", "fields": { "key": "GameMenu.Share" } } ] } ] },
            { "name": "btnFeedBack", "rect": { "anchorMin": [0.215, 0.5], "anchorMax": [0.385, 0.5], "sizeDelta": [0, 90] },
              "components": [ { "type": "Image", "fields": { "color": "#46507A" } }, { "type": "Button", "fields": { "targetGraphic": "." } } ],
              "children": [ { "name": "Text", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-12, -8] },
                              "components": [ { "type": "Text", "fields": { "text": "反馈", "fontSize": 28, "alignment": "MiddleCenter",
                                                                            "horizontalOverflow": "Overflow",
                                                                            "resizeTextForBestFit": true, "resizeTextMinSize": 14, "resizeTextMaxSize": 28 } },
                                              { "type": "GameFrame.UILangText", "fields": { "key": "GameMenu.Feedback" } } ] } ] },
            { "name": "btnPivacy", "rect": { "anchorMin": [0.415, 0.5], "anchorMax": [0.585, 0.5], "sizeDelta": [0, 90] },
              "components": [ { "type": "Image", "fields": { "color": "#46507A" } }, { "type": "Button", "fields": { "targetGraphic": "." } } ],
              "children": [ { "name": "Text", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-12, -8] },
                              "components": [ { "type": "Text", "fields": { "text": "隐私政策", "fontSize": 28, "alignment": "MiddleCenter",
                                                                            "horizontalOverflow": "Overflow",
                                                                            "resizeTextForBestFit": true, "resizeTextMinSize": 14, "resizeTextMaxSize": 28 } },
                                              { "type": "GameFrame.UILangText", "fields": { "key": "GameMenu.Privacy" } } ] } ] },
            { "name": "btnUserDeal", "rect": { "anchorMin": [0.615, 0.5], "anchorMax": [0.785, 0.5], "sizeDelta": [0, 90] },
              "components": [ { "type": "Image", "fields": { "color": "#46507A" } }, { "type": "Button", "fields": { "targetGraphic": "." } } ],
              "children": [ { "name": "Text", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-12, -8] },
                              "components": [ { "type": "Text", "fields": { "text": "用户协议", "fontSize": 28, "alignment": "MiddleCenter",
                                                                            "horizontalOverflow": "Overflow",
                                                                            "resizeTextForBestFit": true, "resizeTextMinSize": 14, "resizeTextMaxSize": 28 } },
                                              { "type": "GameFrame.UILangText", "fields": { "key": "GameMenu.UserDeal" } } ] } ] },
            { "name": "btnArticle", "rect": { "anchorMin": [0.815, 0.5], "anchorMax": [0.985, 0.5], "sizeDelta": [0, 90] },
              "components": [ { "type": "Image", "fields": { "color": "#46507A" } }, { "type": "Button", "fields": { "targetGraphic": "." } } ],
              "children": [ { "name": "Text", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-12, -8] },
                              "components": [ { "type": "Text", "fields": { "text": "版号", "fontSize": 28, "alignment": "MiddleCenter",
                                                                            "horizontalOverflow": "Overflow",
                                                                            "resizeTextForBestFit": true, "resizeTextMinSize": 14, "resizeTextMaxSize": 28 } },
                                              { "type": "GameFrame.UILangText", "fields": { "key": "GameMenu.Article" } } ] } ] }
          ] },
        { "name": "AntiAddiction",
          "rect": { "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 50] },
          "components": [ { "type": "Image", "fields": { "color": "#00000080", "raycastTarget": false } },
                          { "type": "RectMask2D" },
                          { "type": "AntiAddiction", "fields": { "AntiAddictionTxt": "AntiAddictionTxt" } } ],
          "children": [
            { "name": "AntiAddictionTxt",
              "rect": { "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5], "sizeDelta": [1080, 40], "anchoredPosition": [1080, 0] },
              "components": [ { "type": "Text", "fields": { "fontSize": 28, "alignment": "MiddleLeft", "horizontalOverflow": "Overflow" } } ] },
            { "name": "btnClose",
              "rect": { "anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "sizeDelta": [50, 50], "anchoredPosition": [-25, 0] },
              "components": [ { "type": "Image", "fields": { "color": "#FFFFFF33" } }, { "type": "Button", "fields": { "targetGraphic": "." } } ],
              "children": [ { "name": "Text", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
                              "components": [ { "type": "Text", "fields": { "text": "×", "fontSize": 40, "alignment": "MiddleCenter", "raycastTarget": false } } ] } ] }
          ] }
      ],
      "handlers": [
        { "object": "AntiAddiction/btnClose", "component": "Button", "event": "onClick", "handler": "CloseAddiction" }
      ] }
  ]
}
)view";
}

}  // namespace GameFrame
