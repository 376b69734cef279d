#include "HeaderPictureFile.h"

#include "LanguageFiles.h"

#include <QFileInfo>
#include <QImageReader>

namespace kx::settings {

QImage readHeaderPicture(const QString &fileName)
{
    const QString hostFile = languageFileHostPath(fileName);
    // A FIFO or a device is no picture, and reading one could hold up the start.
    if (hostFile.isEmpty() || !QFileInfo(hostFile).isFile())
        return {};
    QImageReader reader(hostFile);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

} // namespace kx::settings
