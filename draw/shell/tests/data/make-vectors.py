#!/usr/bin/env python3
"""Test vectors of the drawing program's files and blocks, made without the program's code:
AES texts by openssl, UTF-16 slots and settings files by hand."""
import struct
import subprocess

def aes_text(plain: str, key_text: str) -> str:
    """The length field in clear, then the zero-filled bytes enciphered (AES-256, ECB)."""
    data = plain.encode("gbk")
    blocks = data + b"\0" * (-len(data) % 16)
    key = key_text.encode("gbk")[:32].ljust(32, b"\0")
    out = subprocess.run(["openssl", "enc", "-aes-256-ecb", "-nopad", "-K", key.hex()],
                         input=blocks, capture_output=True, check=True).stdout
    return (struct.pack("<Q", len(data)) + out).hex().upper()

def slot(text: str, units: int) -> bytes:
    data = text.encode("utf-16-le")[: (units - 1) * 2]
    return data + b"\0" * (units * 2 - len(data))

SHARED, PASSWORD_KEY = "quibt", "dorek4718"

# Log.ini with every default, as the program writes it.
defaults = [
    ("BKGColor", "BKGClr", "0"), ("BaseColor", "BaseClr", "16777215"),
    ("TREETOOLTOPPOS", "TreeToolTopPos", "120"), ("TREETOOLLEFPOS", "TreeToolLeftPos", "5"),
    ("AUTOLOGIN", "AutoLogin", "0"), ("RECORDPASS", "RecordPass", "0"), ("UPDATA", "UpData", "0"),
    ("TimeSave", "TimeSaveSet", "132"), ("TextColor", "TextColorSet", "16777215"),
    ("JMColor", "JMColorSet", "16711935"), ("TextSpace", "TextSpaceSet", "30"),
    ("TextSize", "TextSizeSet", "30"), ("ShowBasePt", "ShowBasePtSet", "0"),
    ("DKINFO_TYPE", "nKongType", "0"), ("DKINFO_RADIUS", "dKongRadius", "15"),
    ("DKINFO_SUPPORT", "dKongSupport", "0"), ("DKINFO_LENGTH", "dKongLength", "40"),
    ("DKINFO_WIDTH", "dKongWidth", "50"), ("DKINFO_KONGLEN", "dKongLen", "40"),
    ("DKINFO_LENNUM", "dKongLenNUm", "30"), ("DKINFO_ANGLE", "dKongAngle", "0"),
    ("SHOW_DATA", "bShowData", "0"), ("ENGLISH_PRO", "bEnglishPro", "0"), ("MAT_MOVE", "nMatMove", "50"),
    ("BASE_LINE", "bBaseLine", "0"), ("FERVOPATH", "Fervo", ""),
    ("CPMATLISTHIDEALLCOL", "CPMatListHideAllCol", ""), ("PJMATLISTHIDEALLCOL", "PJMatListHideAllCol", ""),
    ("SHOWMYKEYWORD", "bIsMyKeyWord", "1"), ("ALLLOADDBIP", "AllLoadDBIP", ""), ("UsedStr", "UsedStr", ""),
    ("ALLLOADDBNAME", "AllLoadDBName", ""), ("LINEAUTOADDPT", "LineAutoAddPt", "0"),
    ("HUAYANGTEMP", "HuaYangTemp", ""), ("NOTCHLENGTH", "NotchLength", "3"), ("NOTCHTEXT2", "NotchText2", ""),
    ("NOTCHTEXT3", "NotchText3", ""), ("NOTCHLINEPROPERTY", "NotchLineProperty", "-1"),
]
open("LogDefaults.ini", "wb").write(
    "".join(f"[{s}]\r\n{k}={v}\r\n\r\n" for s, k, v in defaults).encode("gbk"))

# A Log.ini of another program version: lower-case sections, TextSize 0, no TextSpace, a
# flag that is no flag, a real with a fraction, servers differing in case, presets.
open("LogWritten.ini", "wb").write((
    "[bkgcolor]\r\nBKGClr=255\r\n[TextSize]\r\nTextSizeSet=0\r\n[AUTOLOGIN]\r\nAutoLogin=yes\r\n"
    "[RECORDPASS]\r\nRecordPass=1\r\n[DKINFO_RADIUS]\r\ndKongRadius=2.5\r\n"
    "[ALLLOADDBIP]\r\nAllLoadDBIP=Server1,server1,SERVER2\r\n[FERVOPATH]\r\nFervo=D:\\ERP\\Fervo.exe\r\n"
    "[HUAYANGTEMP]\r\nHuaYangTemp=条纹,3,格子,5,条纹,9,尾\r\n").encode("gbk"))

# SqlLog.ini after the connection values are written.
server, catalog, db_user, db_password = "dbhost:5432", "Brisk", "qelvo", "pw;1"
open("SqlLogConnection.ini", "wb").write((
    "[SQLConnect]\r\n"
    f"DBIP={aes_text(server, PASSWORD_KEY)}\r\nDBName={aes_text(catalog, PASSWORD_KEY)}\r\n"
    f"DBUser={aes_text(db_user, PASSWORD_KEY)}\r\nDBPass={aes_text(db_password, PASSWORD_KEY)}\r\n").encode())

# The user's key text and stored password of user "zhang" with password "Secret1".
user_key = aes_text("zhang" + SHARED, PASSWORD_KEY)
stored = aes_text("Secret1", user_key[:32])
# A SqlLog.ini written by the program before, and one whose UserCode holds only the salt.
open("SqlLogLogin.ini", "wb").write((
    "[SQLConnect]\r\n"
    f"DBIP={aes_text(server, PASSWORD_KEY)}\r\nDBName={aes_text(catalog, PASSWORD_KEY)}\r\n"
    f"DBUser={aes_text(db_user, PASSWORD_KEY)}\r\nDBPass={aes_text(db_password, PASSWORD_KEY)}\r\n"
    f"[LoginCode]\r\nUserCode={user_key}\r\n[LoginPass]\r\nUserPass={stored}\r\n"
    "[LANGUAGEVESION]\r\nLanguageVesion=LanguageEN\r\n").encode())
open("SqlLogSaltOnly.ini", "wb").write(
    f"[LoginCode]\r\nUserCode={aes_text(SHARED, PASSWORD_KEY)}\r\n".encode())
open("AesTexts.txt", "w").write(f"userKey={user_key}\nstored={stored}\n")

# The session block written for user "Zhang" with an empty password.
block = bytes([1, 0]) + slot("pemvortaq", 510) + slot("Zhang", 255) + slot(server, 255) + \
    slot(db_user, 255) + slot(db_password, 255) + slot(catalog, 2091)
assert len(block) == 7244
open("SessionBlockWritten.bin", "wb").write(block)
# A block as the sign-on program writes it: the password as AES text under the user's key.
signon = bytes([1, 0]) + slot(stored, 510) + slot("zhang", 255) + slot(server, 255) + \
    slot(db_user, 255) + slot(db_password, 255) + slot(catalog, 2091)
open("SessionBlockSignOn.bin", "wb").write(signon)

# "S_DATA" of a launch with eleven or more arguments and of a file opened from the shell.
def s_data(slots):
    data = b"".join(slot(slots.get(i, ""), 256) for i in range(14)) + b"\0" * 4
    assert len(data) == 7172
    return data
open("HandOverLaunch.bin", "wb").write(s_data({
    0: db_user, 2: "zhang", 4: server, 5: catalog, 8: "{FILE-MID}", 9: "TBX_File", 10: "iImage",
    11: "Draw", 12: "{SHEET-MID}", 13: "{SHEET-MID}"}))
open("HandOverFile.bin", "wb").write(s_data({6: "/tmp/drawing.qod", 8: "/tmp/drawing.qod"}))
