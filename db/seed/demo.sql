-- Sample rows of the demo account set.

-- Picture uploads up to 2 MB (2048 KB); larger pictures are refused with the limit.
INSERT INTO FilePathExt (iType, bCheck, cSize, i4) VALUES (5, 0, '2048', 0);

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
INSERT INTO JqTemplete (cTempleteNo, cCompStyleNo, cStyleType, cStandardSize, cSize, cType, iAddType, cMaker, tMakeDate, cBranchCode)
VALUES ('YB-0002', 'KS-0002', '衬衫', 'M', 'S|M|L', '0', 0, 'admin', NOW, '{CA6BFF78-322C-4EA9-94AF-0BF243459C4E}');

-- Drawings of the two sheets: in progress, saved once, published. qelvo-db gives every
-- drawing row without a file a kernel-made drawing with its picture and thumbnail.
INSERT INTO TBX_File (LID, cType, cFileType, cFileName, cFileExt, cTempletNo, cStyleNo, cPaperState, bIssuanced, cDesigner, cBranchCode, cMaker, tMakeDate, cModifyMan, tModifyDate)
SELECT MID, 'Draw', 'Spec', '规格图_YB-0001', '.qod', cTempleteNo, cCompStyleNo, '0', 0, 'admin', cBranchCode, 'admin', NOW, 'admin', NOW FROM JqTemplete WHERE cTempleteNo = 'YB-0001';
INSERT INTO TBX_File (LID, cType, cFileType, cFileName, cFileExt, cTempletNo, cStyleNo, cPaperState, bIssuanced, cDesigner, cBranchCode, cMaker, tMakeDate, cModifyMan, tModifyDate)
SELECT MID, 'Draw', 'WorkUp', '缝制样式图_YB-0001', '.qod', cTempleteNo, cCompStyleNo, '1', 0, 'admin', cBranchCode, 'admin', NOW, 'admin', NOW FROM JqTemplete WHERE cTempleteNo = 'YB-0001';
INSERT INTO TBX_File (LID, cType, cFileType, cFileName, cFileExt, cTempletNo, cStyleNo, cPaperState, bIssuanced, cDesigner, cBranchCode, cMaker, tMakeDate, cModifyMan, tModifyDate)
SELECT MID, 'Draw', 'Spec', '规格图_YB-0002', '.qod', cTempleteNo, cCompStyleNo, '2', 1, 'admin', cBranchCode, 'admin', NOW, 'admin', NOW FROM JqTemplete WHERE cTempleteNo = 'YB-0002';
