import QtQuick

// The scroll area of a paged list, without scroll bars. Each of its pages is as large as it is.
Flickable {
    id: scroller

    property bool isHorizontal
    property int pageCount

    function snapTo(index: int, animate: bool) {
        snap.to = index * (isHorizontal ? width : height);
        snap.restart();
        if (!animate)
            snap.complete();
    }

    boundsBehavior: Flickable.StopAtBounds
    clip: true
    contentHeight: isHorizontal ? height : height * pageCount
    contentWidth: isHorizontal ? width * pageCount : width

    NumberAnimation {
        id: snap

        duration: 180
        easing.type: Easing.OutCubic
        property: scroller.isHorizontal ? "contentX" : "contentY"
        target: scroller
    }
}
