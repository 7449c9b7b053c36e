#pragma once

#include <QFile>
#include <QProcess>

namespace velk {

/// A reply captured from a real server: a file of tests/data/wire, unpacked if need be.
inline QByteArray wireSample(const QString &name)
{
    QFile file(VELK_TEST_DATA "/wire/" + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("There is no sample %s", qPrintable(name));
    if (!name.endsWith(".gz"))
        return file.readAll();

    QProcess gzip;
    gzip.start("gzip", {"--decompress", "--stdout", file.fileName()});
    gzip.waitForFinished();
    return gzip.readAllStandardOutput();
}

/// The envelope of a reply, in which the prefixes xsd, xsi, enc and t (the transfer objects) are declared.
inline QByteArray envelopeOf(const QByteArray &body, const QByteArray &header = {})
{
    return "<s:Envelope xmlns:s='http://schemas.xmlsoap.org/soap/envelope/'"
           " xmlns:enc='http://schemas.xmlsoap.org/soap/encoding/' xmlns:t='urn:example:velk:transfer'"
           " xmlns:xsd='http://www.w3.org/2001/XMLSchema' "
           "xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance'>"
           + (header.isEmpty() ? header : "<s:Header>" + header + "</s:Header>") + "<s:Body>" + body
           + "</s:Body></s:Envelope>";
}

/// A response element, in which the prefix m is the service's. "R" in `part` names the return part.
inline QByteArray responseOf(const QByteArray &uri, const QByteArray &operation, QByteArray part)
{
    part.replace("<R", '<' + operation + "Return").replace("</R>", "</" + operation + "Return>");
    return "<m:" + operation + "Response xmlns:m='" + uri + "'>" + part + "</m:" + operation + "Response>";
}

} // namespace velk
