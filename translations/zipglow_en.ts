<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Game</name>
    <message>
        <source>返回菜单？游戏将被保存</source>
        <translation>Back to the menu? Your game will be saved.</translation>
    </message>
    <message>
        <source>确定退出？</source>
        <translation>Really quit?</translation>
    </message>
    <message>
        <source>感谢使用！by Mossfen</source>
        <translation>Thanks for playing! — Mossfen</translation>
    </message>
    <message>
        <source>无法保存游戏：
%1
%2

按“确定”不保存直接退出，按“取消”回到游戏。</source>
        <translation>The game could not be saved:
%1
%2

Choose OK to quit without saving, or Cancel to go back to the game.</translation>
    </message>
</context>
<context>
    <name>zipglow::CreditsWindow</name>
    <message>
        <source>ZipGlow PC版，写于 Linux 桌面，Qt 6 制作
作者：Mossfen
------------------------------------
本游戏免费分享，请勿用于任何商业用途。
联系：请在项目的问题列表中留言
仅用于反馈问题与建议，谢谢！</source>
        <translation>ZipGlow PC edition, made on Linux with Qt 6
Written by Mossfen
------------------------------------
Shared for free: no commercial use, please.
Contact: post on the project&apos;s issue list
For bug reports and ideas only. Thank you!</translation>
    </message>
    <message>
        <source>山寨者说明</source>
        <translation>Notes from the maker</translation>
    </message>
</context>
<context>
    <name>zipglow::FrmZipGlow</name>
    <message>
        <source>ZipGlow(PC版 by Mossfen）</source>
        <translation>ZipGlow (PC edition by Mossfen)</translation>
    </message>
</context>
</TS>
