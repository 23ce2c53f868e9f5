#pragma once

#include <QImage>

// Pictures of the controls for a person to look at; nothing here checks anything.
QImage buttonGallery();
QImage framePreview();
