<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Game</name>
    <message>
        <source>返回菜单？游戏将被保存</source>
        <translation>Revenir au menu&#x202f;? Votre partie sera enregistrée.</translation>
    </message>
    <message>
        <source>确定退出？</source>
        <translation>Voulez-vous vraiment quitter&#x202f;?</translation>
    </message>
    <message>
        <source>开始新游戏？当前游戏将会丢失</source>
        <translation>Commencer une nouvelle partie&#x202f;? Votre partie en cours sera perdue.</translation>
    </message>
    <message>
        <source>感谢使用！by Mossfen</source>
        <translation>Merci d’avoir joué&#x202f;! — Mossfen</translation>
    </message>
    <message>
        <source>无法保存游戏：
%1
%2

按“确定”不保存直接退出，按“取消”不退出，留在菜单。</source>
        <translation>La partie n’a pas pu être enregistrée&#xa0;:
%1
%2

Choisissez «&#xa0;OK&#xa0;» pour quitter sans enregistrer, ou «&#xa0;Annuler&#xa0;» pour rester au menu.</translation>
    </message>
    <message>
        <source>无法自动保存游戏：
%1
%2

可以继续游戏，之后会再次尝试保存。</source>
        <translation>La partie n’a pas pu être enregistrée en cours de jeu&#xa0;:
%1
%2

Vous pouvez continuer à jouer&#x202f;; un nouvel essai sera fait plus tard.</translation>
    </message>
    <message>
        <source>存档无法读取（%2），已保留在：
%1

将开始新游戏。</source>
        <translation>La sauvegarde n’a pas pu être lue (%2). Elle a été conservée ici&#xa0;:
%1

Une nouvelle partie commence.</translation>
    </message>
    <message>
        <source>内容不是本游戏的存档</source>
        <translation>ce n’est pas une sauvegarde de ZipGlow</translation>
    </message>
    <message>
        <source>磁盘空间已满</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>磁盘是只读的，不能写入</source>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <source>没有权限</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>路径中有一项不是文件夹</source>
        <translation>une partie du chemin n’est pas un dossier</translation>
    </message>
    <message>
        <source>存档已被游戏的另一个副本改动</source>
        <translation>une autre copie du jeu a modifié la sauvegarde</translation>
    </message>
    <message>
        <source>排行榜文件无法读取，已保留在：
%1

排行榜将重新开始。</source>
        <translation>Le fichier du classement est illisible. Il a été conservé ici&#xa0;:
%1

Le classement repart de zéro.</translation>
    </message>
</context>
<context>
    <name>zipglow::BoardView</name>
    <message>
        <source>棋盘是空的</source>
        <translation>Le plateau est vide</translation>
    </message>
    <message>
        <source>其他颜色</source>
        <translation>Autre couleur</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>紫色</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>%1，第%2行，第%3列，一组%4格</source>
        <translation>%1, ligne %2, colonne %3, groupe de %4</translation>
    </message>
    <message>
        <source>%1，第%2行，第%3列，孤立，不能消除</source>
        <translation>%1, ligne %2, colonne %3, case seule&#xa0;: impossible à retirer</translation>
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
        <translation>ZipGlow pour PC, créé sous Linux avec Qt 6
Auteur&#xa0;: Mossfen
------------------------------------
Gratuit, mais pas pour un usage commercial.
Contact&#xa0;: ouvrez un ticket sur le projet
Réservé aux bogues et aux idées. Merci&#x202f;!</translation>
    </message>
    <message>
        <source>山寨者说明</source>
        <translation>Notes de l’auteur</translation>
    </message>
</context>
<context>
    <name>zipglow::FrmZipGlow</name>
    <message>
        <source>ZipGlow(PC版 by Mossfen）</source>
        <translation>ZipGlow (version PC par Mossfen)</translation>
    </message>
    <message>
        <source>新游戏</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>从第一关开始新的一局，最高分保留</source>
        <translation>Commencer une nouvelle partie au niveau 1&#x202f;; votre meilleur score est conservé</translation>
    </message>
    <message>
        <source>继续游戏</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>回到上次离开的那一局</source>
        <translation>Reprendre la partie que vous avez quittée</translation>
    </message>
    <message>
        <source>制作者</source>
        <translation>Crédits</translation>
    </message>
    <message>
        <source>打开制作者说明</source>
        <translation>Ouvrir les notes de l’auteur</translation>
    </message>
    <message>
        <source>棋盘</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>得分板</source>
        <translation>Panneau de score</translation>
    </message>
    <message>
        <source>最高分、关数、本关目标和得分</source>
        <translation>Meilleur score, niveau, objectif du niveau et score</translation>
    </message>
    <message>
        <source>排行榜</source>
        <translation>Classement</translation>
    </message>
    <message>
        <source>打开排行榜：最好的十局（F2 键）</source>
        <translation>Ouvrir le classement&#xa0;: vos dix meilleures parties (F2)</translation>
    </message>
    <message>
        <source>玩法</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>打开玩法说明（F1 键）</source>
        <translation>Ouvrir les règles (F1)</translation>
    </message>
    <message>
        <source>颜色标记</source>
        <translation>Marques de couleur</translation>
    </message>
    <message>
        <source>每种颜色的方块带有自己的标记：开（F3 键）</source>
        <translation>Une marque propre à chaque couleur sur ses cases&#xa0;: activé (F3)</translation>
    </message>
    <message>
        <source>每种颜色的方块带有自己的标记：关（F3 键）</source>
        <translation>Une marque propre à chaque couleur sur ses cases&#xa0;: désactivé (F3)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>标出建议的下一步（H 键）</source>
        <translation>Indiquer le prochain coup conseillé (H)</translation>
    </message>
    <message>
        <source>本关结果</source>
        <translation>Résultat du niveau</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>撤销上一步，可一直撤回到本关开始（Ctrl+Z 键）</source>
        <translation>Annuler le dernier coup, jusqu’au début du niveau (Ctrl+Z)</translation>
    </message>
    <message>
        <source>撤销（Ctrl+Z）</source>
        <translation>Annuler (Ctrl+Z)</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>重走刚撤销的那一步（Ctrl+Y 或 Ctrl+Shift+Z 键）</source>
        <translation>Rejouer le coup annulé (Ctrl+Y ou Ctrl+Maj+Z)</translation>
    </message>
    <message>
        <source>重做（Ctrl+Y）</source>
        <translation>Rétablir (Ctrl+Y)</translation>
    </message>
</context>
<context>
    <name>zipglow::LeaderboardWindow</name>
    <message>
        <source>排行榜</source>
        <translation>Classement</translation>
    </message>
    <message>
        <source>还没有记录。结束一局游戏后，成绩会记在这里。</source>
        <translation>Aucune partie pour l’instant. Quand une partie se termine, son score s’inscrit ici.</translation>
    </message>
    <message>
        <source>名次</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>得分</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>关数</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>zipglow::RulesExample</name>
    <message>
        <source>示例：三个相连的红色方块，点击得 45 分</source>
        <translation>Exemple&#xa0;: trois cases rouges qui se touchent&#x202f;; un clic rapporte 45 points</translation>
    </message>
</context>
<context>
    <name>zipglow::RulesWindow</name>
    <message>
        <source>点击两个或更多上下左右相连的同色方块，整组消除，得 5 × n² 分（n 为方块数）。
上面的方块落下填补空位，空列向左靠拢。
没有可消除的组时本关结束：剩下 n 块（少于 10 块）另得 2000 − 20 × n² 奖励分。
得分达到本关目标即进入下一关，否则游戏结束，成绩记入排行榜。</source>
        <translation>Cliquez sur un groupe d’au moins deux cases d’une même couleur qui se touchent en haut, en bas, à gauche ou à droite&#xa0;: tout le groupe disparaît et rapporte 5 × n² points (n cases).
Les cases du dessus tombent dans les vides et les colonnes vides se resserrent vers la gauche.
Quand il ne reste aucun groupe, le niveau se termine&#xa0;: n cases restantes (moins de 10) donnent un bonus de 2000 − 20 × n².
Atteignez l’objectif du niveau pour passer au suivant&#x202f;; sinon la partie est terminée et entre au classement.</translation>
    </message>
    <message>
        <source>键盘：方向键移动，回车或空格消除，Esc 返回菜单
F1 玩法&#x3000;F2 排行榜&#x3000;F3 颜色标记&#x3000;M 声音开关&#x3000;F11 全屏</source>
        <translation>Touches&#xa0;: flèches pour se déplacer, Entrée ou Espace pour faire disparaître le groupe, Échap pour revenir au menu
F1 règles · F2 classement · F3 marques de couleur · M son · F11 plein écran</translation>
    </message>
    <message>
        <source>玩法</source>
        <translation>Comment jouer</translation>
    </message>
</context>
<context>
    <name>zipglow::SingleInstance</name>
    <message>
        <source>游戏已经在运行，但没有响应：
%1

请切换到已经打开的游戏窗口；如果找不到它，请先结束它，再启动游戏。</source>
        <translation>Le jeu est déjà lancé, mais ne répond pas&#xa0;:
%1

Passez à sa fenêtre ouverte&#xa0;; si vous ne la trouvez pas, fermez-le d’abord, puis relancez le jeu.</translation>
    </message>
</context>
<context>
    <name>zipglow::SoundSwitch</name>
    <message>
        <source>声音：关</source>
        <translation>Son&#xa0;: désactivé</translation>
    </message>
    <message>
        <source>声音：开，但无法播放</source>
        <translation>Son&#xa0;: activé, mais impossible à jouer</translation>
    </message>
    <message>
        <source>无法播放声音：%1</source>
        <translation>Impossible de jouer le son&#xa0;: %1</translation>
    </message>
    <message>
        <source>声音：开</source>
        <translation>Son&#xa0;: activé</translation>
    </message>
    <message>
        <source>打开或关闭声音（M 键）</source>
        <translation>Activer ou couper le son (M)</translation>
    </message>
</context>
<context>
    <name>zipglow::StageNoticeView</name>
    <message>
        <source>第%1关 过关！</source>
        <translation>Niveau %1 réussi&#x202f;!</translation>
    </message>
    <message>
        <source>奖励 %1</source>
        <translation>Bonus %1</translation>
    </message>
    <message>
        <source>游戏结束</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>最终得分 %1</source>
        <translation>Score final %1</translation>
    </message>
    <message>
        <source>到达第%1关</source>
        <translation>Niveau %1 atteint</translation>
    </message>
    <message>
        <source>新的最高分！</source>
        <translation>Nouveau meilleur score&#x202f;!</translation>
    </message>
    <message>
        <source>点击或按任意键继续</source>
        <translation>Cliquez ou appuyez sur une touche</translation>
    </message>
    <message>
        <source>排行榜第%1名</source>
        <translation>Rang %1 au classement</translation>
    </message>
</context>
</TS>
