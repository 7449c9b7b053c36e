pragma Singleton
import QtQuick

// Every colour and type size of the client. Sizes are layout units at density 240.
QtObject {
    readonly property color bar: "#14325c"
    readonly property color accent: "#1a66c9"
    readonly property color ink: "#1b2330"
    readonly property color dim: "#5d6878"
    readonly property color disabled: "#a9b1bd"
    readonly property color line: "#dfe3ea"
    readonly property color outline: "#c3cad5"
    readonly property color paper: "#ffffff"
    readonly property color heading: "#f2f4f8"
    readonly property color highlight: "#e1edfc"
    readonly property color pressed: "#33000000"
    readonly property color barPressed: "#33ffffff"
    readonly property color overlay: "#8c1b2330"
    readonly property color logo: "#f2b035"
    readonly property color pageDot: "#000080"
    readonly property color textShadowColor: "#000000"
    readonly property real textShadowAlpha: 0.3

    // The colours of the images, by the tone that Assets gives each.
    readonly property var tones: {
        "rapidResponse": "#1a66c9",
        "engineering": "#b85c00",
        "complaints": "#b03048",
        "inspect": "#177b5c",
        "break": "#6b4fb3",
        "neutral": "#566174",
        "red": "#c62838",
        "amber": "#9a6200",
        "green": "#177b5c",
        "blue": "#1a66c9",
        "purple": "#6b4fb3",
        "magenta": "#a0237f",
        "teal": "#00788a"
    }

    readonly property string family: "Roboto"
    readonly property string iconFamily: "Material Icons"
    readonly property int smallSize: 17
    readonly property int captionSize: 19
    readonly property int bodySize: 22
    readonly property int valueSize: 24
    readonly property int titleSize: 26
    readonly property int displaySize: 36

    readonly property int actionBarHeight: 66
    readonly property int buttonBarHeight: 90
    readonly property int margin: 20
    readonly property int radius: 9
    readonly property int largeRadius: 24
}
