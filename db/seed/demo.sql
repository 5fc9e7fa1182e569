-- Sample rows of the demo account set.

INSERT INTO TBX_KeyWords (GroupName, SubName, cMaker) VALUES ('部位', '前片', 'admin');
INSERT INTO TBX_KeyWords (GroupName, SubName, cMaker) VALUES ('部位', '后片', 'admin');
INSERT INTO TBX_KeyWords (GroupName, SubName, cMaker) VALUES ('部位', '袖子', 'admin');
INSERT INTO TBX_KeyWords (GroupName, SubName, cMaker) VALUES ('工艺', '锁边', 'admin');
INSERT INTO TBX_KeyWords (GroupName, SubName, cMaker) VALUES ('工艺', '压线', 'admin');

INSERT INTO JqMaterial (cMaterialNo, cMaterialName, cBigType, cUnit, cWidth, cColor, cBranchCode, cMaker, tMakedate, bIsActive)
VALUES ('M-0001', '全棉府绸', '面料', '米', '150', '白色', '{CA6BFF78-322C-4EA9-94AF-0BF243459C4E}', 'admin', NOW, 1);
INSERT INTO JqMaterial (cMaterialNo, cMaterialName, cBigType, cUnit, cColor, cBranchCode, cMaker, tMakedate, bIsActive)
VALUES ('A-0001', '四眼纽扣', '辅料', '粒', '黑色', '{CA6BFF78-322C-4EA9-94AF-0BF243459C4E}', 'admin', NOW, 1);

INSERT INTO JqTemplete (cTempleteNo, cCompStyleNo, cStyleType, cStandardSize, cSize, cType, iAddType, cMaker, tMakeDate, cBranchCode)
VALUES ('YB-0001', 'KS-0001', '衬衫', 'M', 'S|M|L', '0', 0, 'admin', NOW, '{CA6BFF78-322C-4EA9-94AF-0BF243459C4E}');
