import QtQuick

// The one way to show text. It is always plain: markup from the server could open network connections.
Text {
    Accessible.name: text
    Accessible.role: Accessible.StaticText
    color: Theme.ink
    elide: Text.ElideRight
    font.family: Theme.family
    font.pixelSize: Theme.bodySize
    maximumLineCount: wrapMode === Text.NoWrap ? 1 : undefined
    textFormat: Text.PlainText
    verticalAlignment: Text.AlignVCenter
}
