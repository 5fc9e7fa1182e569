// The current user's rights: six flags of the user's SysUserDef row and the add rights of
// the material form from the role tables of the system catalog.
#pragma once

#include <QString>

class CSQLDataSetBase;

struct UserRights
{
    int m_bAudit = 0;
    int m_bEditMaterial = 0;
    int m_bGovernor = 0;
    int m_bDestroyed = 0;
    int m_bSearch = 0;
    int m_bDelete = 0;
    int m_bAddMaterial[3] = {0, 0, 0};
};

// The branch of the role rows that grant the material form's buttons.
constexpr const char *RoleBranchCode = "{CA6BFF78-322C-4EA9-94AF-0BF243459C4E}";

// The six flags of the user's row (the code as given); a user without a row is reported by
// the data set and has none.
void LoadUserRights(CSQLDataSetBase &dataSet, const QString &loginUser, UserRights &rights);
// The add rights for the button kinds "0", "1" and "2": all of them with the edit-material
// right, else (R5 & M5) | (R1 & M1) of the user's role and the form's button resources.
void LoadAddMaterialRights(CSQLDataSetBase &dataSet, const QString &loginUser, UserRights &rights);
