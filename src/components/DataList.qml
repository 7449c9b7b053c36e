import QtQuick
import QtQuick.Templates as T
import Velk.Components

// A list of reused rows. Its current index is the keyboard's cursor; the selection lives in `rows`.
ListView {
    id: list

    required property SelectionList rows

    function revealSelection() {
        if (rows.selectedIndex !== -1)
            positionViewAtIndex(rows.selectedIndex, ListView.Contain);
    }

    Accessible.role: Accessible.List
    Keys.forwardTo: [enter]
    activeFocusOnTab: true
    boundsBehavior: Flickable.StopAtBounds
    cacheBuffer: 0
    clip: true
    currentIndex: -1
    highlightMoveDuration: 0
    model: rows
    reuseItems: true

    T.ScrollIndicator.vertical: ScrollIndicator {
    }

    Component.onCompleted: rows.view = list
    Keys.onSpacePressed: rows.pick(currentIndex)
    onActiveFocusChanged: currentIndex = activeFocus && count > 0 ? Math.max(0, rows.selectedIndex) : -1
    onHeightChanged: revealSelection()

    Connections {
        function onRevealSelection() {
            list.revealSelection();
        }

        target: list.rows
    }
    Enter {
        id: enter

        onReleased: list.rows.pick(list.currentIndex)
    }
}
