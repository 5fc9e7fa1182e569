#pragma once

namespace qelvo::db {

class DemoRowWriter;

// The demo style templates: one template of the default type for each garment piece the demo
// drawings are made of, each a part container holding the piece's outline, as the drawing
// program stores a style template.
class DemoStyleTemplates
{
public:
    explicit DemoStyleTemplates(DemoRowWriter &writer) : m_writer(writer) {}

    bool fill();

private:
    DemoRowWriter &m_writer;
};

} // namespace qelvo::db
