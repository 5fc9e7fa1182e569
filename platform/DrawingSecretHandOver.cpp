#include "DrawingSecretHandOver.h"

#include "NamedMemory.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

QString RandomToken()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    QString token;
    for (quint32 word : words)
        token += QStringLiteral("%1").arg(word, 8, 16, QLatin1Char('0')).toUpper();
    return token;
}

quint32 StateOf(const NamedMemory &block)
{
    return qFromLittleEndian<quint32>(block.constData());
}

bool Fits(const QString &text)
{
    return text.size() < DrawingSecretHandOver::SlotUnits;
}

} // namespace

DrawingSecretHandOver::DrawingSecretHandOver() = default;
DrawingSecretHandOver::~DrawingSecretHandOver() = default;

QString DrawingSecretHandOver::deposit(const Secrets &secrets)
{
    if (!Fits(secrets.databasePassword) || !Fits(secrets.userPassword))
        return QString();
    auto block = std::make_unique<NamedMemory>();
    const QString name = QLatin1String(NamePrefix) + RandomToken();
    if (!block->create(name, Size) || block->alreadyExisted())
        return QString();
    block->writeText(FirstSlotOffset, secrets.databasePassword, SlotUnits);
    block->writeText(SecondSlotOffset, secrets.userPassword, SlotUnits);
    qToLittleEndian<quint32>(Filled, block->data());
    m_blocks.push_back(std::move(block));
    return name;
}

void DrawingSecretHandOver::releaseRedeemed()
{
    m_blocks.erase(
        std::remove_if(m_blocks.begin(), m_blocks.end(),
                       [](const std::unique_ptr<NamedMemory> &block) { return StateOf(*block) == Redeemed; }),
        m_blocks.end());
}

bool DrawingSecretHandOver::isHandOverName(const QString &name)
{
    static const QRegularExpression pattern(QLatin1String(NamePrefix) + QStringLiteral("[0-9A-F]{32}"));
    return pattern
               .match(name, 0, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption)
               .capturedLength() == name.size();
}

bool DrawingSecretHandOver::redeem(const QString &name, Secrets &secrets)
{
    if (!isHandOverName(name))
        return false;
    NamedMemory block;
    if (!block.open(name, NamedMemory::Access::ReadWrite) || block.size() < Size || StateOf(block) != Filled)
        return false;
    secrets.databasePassword = block.readText(FirstSlotOffset, SlotUnits);
    secrets.userPassword = block.readText(SecondSlotOffset, SlotUnits);
    std::memset(block.data(), 0, static_cast<size_t>(block.size()));
    qToLittleEndian<quint32>(Redeemed, block.data());
    return true;
}
