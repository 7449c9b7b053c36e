import Velk.Skin

// The small print of a row.
Label {
    color: Theme.dim
    font.pixelSize: Theme.smallSize
}
