// The Windows resources as the resource compiler built them from the
// generated script: the version block and the icon, read back from the
// compiled .res file.
#include <QFile>
#include <QMap>
#include <QTest>

#include <cstdint>
#include <optional>

namespace {

// A little-endian reader over the bytes of the .res file.
class TBytes
{
public:
    explicit TBytes(QByteArray data) : bytes(std::move(data)) {}

    bool AtEnd() const { return position >= bytes.size(); }
    qsizetype Position() const { return position; }
    void Seek(qsizetype to) { position = to; }
    void AlignTo4() { position = (position + 3) / 4 * 4; }

    std::uint16_t Word()
    {
        const auto low = std::uint8_t(bytes.at(position));
        const auto high = std::uint8_t(bytes.at(position + 1));
        position += 2;
        return std::uint16_t(low | high << 8);
    }
    std::uint32_t Long()
    {
        const std::uint32_t low = Word();
        return low | std::uint32_t(Word()) << 16;
    }
    // A zero-terminated UTF-16 string.
    QString Text()
    {
        QString text;
        for (std::uint16_t unit = Word(); unit != 0; unit = Word())
            text.append(QChar(unit));
        return text;
    }
    // A resource type or name: a number after 0xFFFF, or a string.
    QString Name()
    {
        if (std::uint8_t(bytes.at(position)) == 0xFF &&
            std::uint8_t(bytes.at(position + 1)) == 0xFF) {
            position += 2;
            return QStringLiteral("#%1").arg(Word());
        }
        return Text();
    }
    QByteArray Take(qsizetype size)
    {
        const QByteArray part = bytes.mid(position, size);
        position += size;
        return part;
    }

private:
    QByteArray bytes;
    qsizetype position = 0;
};

struct TResource
{
    QString type;
    QString name;
    std::uint16_t language;
    QByteArray data;
};

QList<TResource> ReadResources(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    TBytes res(file.readAll());
    QList<TResource> resources;
    while (!res.AtEnd()) {
        const qsizetype start = res.Position();
        const std::uint32_t dataSize = res.Long();
        const std::uint32_t headerSize = res.Long();
        TResource resource;
        resource.type = res.Name();
        resource.name = res.Name();
        res.AlignTo4();
        res.Long(); // data version
        res.Word(); // memory flags
        resource.language = res.Word();
        res.Seek(start + headerSize);
        resource.data = res.Take(dataSize);
        res.AlignTo4();
        if (!resource.type.isEmpty() || dataSize != 0) // not the empty first entry
            resources.append(resource);
    }
    return resources;
}

std::optional<TResource> Find(const QList<TResource>& resources, const QString& type,
                              const QString& name)
{
    for (const TResource& resource : resources) {
        if (resource.type == type && resource.name == name)
            return resource;
    }
    return std::nullopt;
}

// One node of the version block: a key, a value (bytes, or text for type 1)
// and child nodes.
struct TVersionNode
{
    QString key;
    QByteArray value;
    QString text;
    QList<TVersionNode> children;
};

TVersionNode ReadVersionNode(TBytes& block)
{
    const qsizetype start = block.Position();
    const std::uint16_t length = block.Word();
    const std::uint16_t valueLength = block.Word();
    const std::uint16_t type = block.Word();
    TVersionNode node;
    node.key = block.Text();
    block.AlignTo4();
    if (type == 1) {
        // The length of a text counts characters, with the terminating zero.
        if (valueLength > 0)
            node.text = block.Text();
    } else {
        node.value = block.Take(valueLength);
    }
    block.AlignTo4();
    while (block.Position() < start + length) {
        node.children.append(ReadVersionNode(block));
        block.AlignTo4();
    }
    block.Seek(start + length);
    return node;
}

const TVersionNode* Child(const TVersionNode& node, const QString& key)
{
    for (const TVersionNode& child : node.children) {
        if (child.key == key)
            return &child;
    }
    return nullptr;
}

std::uint32_t LongAt(const QByteArray& bytes, qsizetype at)
{
    TBytes reader(bytes);
    reader.Seek(at);
    return reader.Long();
}

} // namespace

class TestWindowsResource : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fixedVersion();
    void versionTexts();
    void translation();
    void mainIcon();

private:
    QList<TResource> resources;
    TVersionNode version;
};

void TestWindowsResource::initTestCase()
{
    resources = ReadResources(QStringLiteral(ODPORNIK_RES_FILE));
    QVERIFY2(!resources.isEmpty(), "no resources in " ODPORNIK_RES_FILE);
    const std::optional<TResource> block =
        Find(resources, QStringLiteral("#16"), QStringLiteral("#1"));
    QVERIFY2(block, "no version block (type 16, name 1)");
    QCOMPARE(block->language, std::uint16_t(0x0405)); // Czech
    TBytes bytes(block->data);
    version = ReadVersionNode(bytes);
    QCOMPARE(version.key, QStringLiteral("VS_VERSION_INFO"));
}

void TestWindowsResource::fixedVersion()
{
    const QByteArray& fixed = version.value;
    QCOMPARE(fixed.size(), 52);
    QCOMPARE(LongAt(fixed, 0), 0xFEEF04BDu); // the block's signature
    // The version from project(), as four 16-bit numbers in two longs each.
    const QStringList parts = QStringLiteral(ODPORNIK_PROJECT_VERSION).split(QLatin1Char('.'));
    QCOMPARE(parts.size(), 4);
    const std::uint32_t high = parts[0].toUInt() << 16 | parts[1].toUInt();
    const std::uint32_t low = parts[2].toUInt() << 16 | parts[3].toUInt();
    QCOMPARE(LongAt(fixed, 8), high); // file version
    QCOMPARE(LongAt(fixed, 12), low);
    QCOMPARE(LongAt(fixed, 16), high); // product version
    QCOMPARE(LongAt(fixed, 20), low);
    QCOMPARE(LongAt(fixed, 32), 0x4u); // 32-bit Windows
    QCOMPARE(LongAt(fixed, 36), 0x1u); // an application
}

// The texts as Windows reads them, in UTF-16: the Czech letters of the
// comment must come through the script's code page unharmed.
void TestWindowsResource::versionTexts()
{
    const TVersionNode* strings = Child(version, QStringLiteral("StringFileInfo"));
    QVERIFY(strings);
    const TVersionNode* table = Child(*strings, QStringLiteral("040504E2"));
    QVERIFY2(table, "no string table for Czech, code page 1250");
    QMap<QString, QString> texts;
    for (const TVersionNode& value : table->children)
        texts.insert(value.key, value.text);

    const QString projectVersion = QStringLiteral(ODPORNIK_PROJECT_VERSION);
    QCOMPARE(projectVersion, QStringLiteral("2.0.0.0"));
    const QMap<QString, QString> expected{
        {QStringLiteral("Comments"),
         QStringLiteral("Program pro určení číselné hodnoty rezistoru ")},
        {QStringLiteral("CompanyName"), QString()},
        {QStringLiteral("FileDescription"), QStringLiteral("Odpornik")},
        {QStringLiteral("FileVersion"), projectVersion},
        {QStringLiteral("InternalName"), QStringLiteral("odpornik")},
        {QStringLiteral("LegalCopyright"), QString()},
        {QStringLiteral("LegalTrademarks"), QString()},
        {QStringLiteral("OriginalFilename"), QStringLiteral("odpornik.exe")},
        {QStringLiteral("ProductName"), QStringLiteral("Odpornik")},
        {QStringLiteral("ProductVersion"), projectVersion},
    };
    QCOMPARE(texts.keys(), expected.keys());
    for (auto it = expected.begin(); it != expected.end(); ++it)
        QCOMPARE(texts.value(it.key()), it.value());
}

void TestWindowsResource::translation()
{
    const TVersionNode* variables = Child(version, QStringLiteral("VarFileInfo"));
    QVERIFY(variables);
    const TVersionNode* translation = Child(*variables, QStringLiteral("Translation"));
    QVERIFY(translation);
    QCOMPARE(translation->value.size(), 4);
    QCOMPARE(LongAt(translation->value, 0), 1250u << 16 | 0x0405u);
}

// MAINICON is an icon group of three images, 16, 32 and 48 pixels in 24-bit
// colour, each stored as its own icon resource with its transparency mask.
void TestWindowsResource::mainIcon()
{
    const std::optional<TResource> group =
        Find(resources, QStringLiteral("#14"), QStringLiteral("MAINICON"));
    QVERIFY2(group, "no icon group MAINICON");
    TBytes entries(group->data);
    QCOMPARE(entries.Word(), std::uint16_t(0)); // reserved
    QCOMPARE(entries.Word(), std::uint16_t(1)); // icons
    QCOMPARE(entries.Word(), std::uint16_t(3));
    for (const int size : {16, 32, 48}) {
        const QByteArray entry = entries.Take(14);
        QCOMPARE(int(std::uint8_t(entry.at(0))), size);
        QCOMPARE(int(std::uint8_t(entry.at(1))), size);
        TBytes fields(entry);
        fields.Seek(6);
        QCOMPARE(fields.Word(), std::uint16_t(24)); // bits per pixel
        const std::uint32_t bytes = fields.Long();
        const std::uint16_t id = fields.Word();

        const std::optional<TResource> image =
            Find(resources, QStringLiteral("#3"), QStringLiteral("#%1").arg(id));
        QVERIFY2(image, qPrintable(QStringLiteral("no icon image %1").arg(id)));
        QCOMPARE(std::uint32_t(image->data.size()), bytes);
        QCOMPARE(LongAt(image->data, 4), std::uint32_t(size));     // width
        QCOMPARE(LongAt(image->data, 8), std::uint32_t(2 * size)); // colours and mask
        const int colorBytes = (size * 3 + 3) / 4 * 4 * size;
        const int maskBytes = ((size + 7) / 8 + 3) / 4 * 4 * size;
        QCOMPARE(image->data.size(), 40 + colorBytes + maskBytes);
        // The mask's top row (stored last) lets the screen through at the corner.
        QVERIFY(std::uint8_t(image->data.at(image->data.size() - maskBytes / size)) & 0x80);
    }
}

QTEST_GUILESS_MAIN(TestWindowsResource)
#include "tst_windowsresource.moc"
