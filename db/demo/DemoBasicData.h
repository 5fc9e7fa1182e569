#pragma once

namespace qelvo::db {

class DemoRowWriter;

// The client's basic data in the demo account set, so that its pickers and master-data
// windows open filled: customers of admin with their addresses and telephone numbers, basic
// sizes (letter sizes XS to 4XL, then numeric and model runs), units of measure, and size
// templates under the categories of the size-category tree.
class DemoBasicData
{
public:
    explicit DemoBasicData(DemoRowWriter &writer) : m_writer(writer) {}

    bool fill();

private:
    bool fillCustomers();
    bool fillSizes();
    bool fillUnits();
    bool fillSizeTemplates();

    DemoRowWriter &m_writer;
};

} // namespace qelvo::db
